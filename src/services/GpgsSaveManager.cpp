/*
 * Moves the player record, as JSON text, to and from a saved game on the platform. Saving and
 * loading both open the saved game by name and meet in SavedGameOpened, where m_saving picks
 * between a commit and a read. A commit ends in SavedGameWritten; a read passes through
 * SavedGameLoaded and ProcessCloudData to MergeWith, which hands the record to the player. Both
 * directions share that one flag, so one request has to open before the other is started.
 */
#include "services/GpgsSaveManager.h"

#include "platform/log/Log.h"
#include "services/PlayerData.h"
#include "services/SaveDataClass.h"

using platform::sdk::SavedGameStatus;
using platform::sdk::StatusName;

namespace {
std::shared_ptr<platform::sdk::IGameServices> Platform() { return platform::sdk::GameServices::Installed(); }
}  // namespace

void GpgsSaveManager::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

bool GpgsSaveManager::Authenticated() const {
    auto services = Platform();
    return services && services->IsAuthenticated();
}

void GpgsSaveManager::Finish(int code) {
    // The order matters: the top popup is closed first, while it is still the spinner. Closing it
    // after CallSaveAndLoadLog would hit the result popup instead.
    if (auto* shown = platform::FindObjectOfType<ICloudSavePresentation>()) {
        shown->CloseTopPopup();
        shown->CallSaveAndLoadLog(code);
    }
}

void GpgsSaveManager::SaveToCloud(const std::string& name) {
    m_saveName = name;
    if (!Authenticated()) {
        platform::Log::Warning("Not authenticated!");
        Finish(SaveFail);
        platform::Log::Info("savefromcloud");
        return;
    }
    platform::Log::Info("Saving progress to the cloud... filename: " + name);
    // Set before the open, because SavedGameOpened reads it when the answer comes.
    m_saving = true;
    platform::Ref<GpgsSaveManager> self(this);
    // Platform() is used without a null check because Authenticated has just required an installed
    // service.
    Platform()->OpenSavedGame(name, [self](SavedGameStatus status, const platform::sdk::SavedGameMetadata& game) {
        if (GpgsSaveManager* live = self.Get()) live->SavedGameOpened(status, game);
    });
}

void GpgsSaveManager::LoadFromCloud(const std::string& name) {
    m_saveName = name;
    platform::Log::Info("Loading game progress from the cloud.");
    m_saving = false;
    auto services = Platform();
    // Loading asks for a saved-games client, where saving asks for an authenticated user.
    if (services && services->HasSavedGamesClient()) {
        platform::Ref<GpgsSaveManager> self(this);
        services->OpenSavedGame(name, [self](SavedGameStatus status, const platform::sdk::SavedGameMetadata& game) {
            if (GpgsSaveManager* live = self.Get()) live->SavedGameOpened(status, game);
        });
        return;
    }
    Finish(LoadFail);
    platform::Log::Info("loadfromcloud");
}

void GpgsSaveManager::SavedGameOpened(SavedGameStatus status, const platform::sdk::SavedGameMetadata& game) {
    auto services = Platform();
    // The service is looked up again because the open may answer later. If it is gone by then,
    // this counts as a failed open even when the status is Success.
    if (status != SavedGameStatus::Success || !services) {
        platform::Log::Warning(std::string("Error opening game: ") + StatusName(status));
        // m_saving still tells which request failed: a save shows code 2, a load code 3.
        Finish(m_saving ? SaveFail : LoadFail);
        platform::Log::Info("savegameopened");
        return;
    }
    platform::Ref<GpgsSaveManager> self(this);
    if (!m_saving) {
        services->ReadSavedGame(game, [self](SavedGameStatus s, const std::optional<platform::sdk::Bytes>& bytes) {
            if (GpgsSaveManager* live = self.Get()) live->SavedGameLoaded(s, bytes);
        });
        return;
    }
    // ToBytes runs after the open, so the commit holds the player record as it is now, not as it
    // was when SaveToCloud was called.
    services->CommitSavedGame(game, ToBytes(), [self](SavedGameStatus s, const platform::sdk::SavedGameMetadata& g) {
        if (GpgsSaveManager* live = self.Get()) live->SavedGameWritten(s, g);
    });
}

void GpgsSaveManager::SavedGameWritten(SavedGameStatus status, const platform::sdk::SavedGameMetadata& game) {
    if (status == SavedGameStatus::Success) {
        Finish(SaveSuccess);
        platform::Log::Info("Game " + game.description + " written");
    } else {
        platform::Log::Warning(std::string("Error saving game: ") + StatusName(status));
        Finish(SaveFail);
    }
    platform::Log::Info("savedgamewritten");
}

void GpgsSaveManager::SavedGameLoaded(SavedGameStatus status, const std::optional<platform::sdk::Bytes>& bytes) {
    if (status == SavedGameStatus::Success) {
        platform::Log::Info(std::string("SaveGameLoaded, success=") + StatusName(status));
        ProcessCloudData(bytes);
        return;
    }
    platform::Log::Warning(std::string("Error reading game: ") + StatusName(status));
    Finish(LoadFail);
    platform::Log::Info("savedgameloaded");
}

platform::sdk::Bytes GpgsSaveManager::ToBytes() {
    const PlayerData* player = PlayerData::GetInstance();
    saveString = player ? player->ToJsonData() : std::string();
    // The text is copied byte for byte with no terminator, so "{}" becomes two bytes and FromBytes
    // restores it by length.
    return platform::sdk::Bytes(saveString.begin(), saveString.end());
}

std::string GpgsSaveManager::FromBytes(const platform::sdk::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

void GpgsSaveManager::ProcessCloudData(const std::optional<platform::sdk::Bytes>& bytes) {
    if (!bytes) {
        platform::Log::Info("No data saved to the cloud yet...");
        return;
    }
    platform::Log::Info("Decoding cloud data from bytes.");
    const std::string text = FromBytes(*bytes);
    platform::Log::Info("Merging with existing game progress.");
    MergeWith(text);
}

// Nothing is combined field by field here: the parsed record goes whole to SetCloudData. Parsing
// comes before the player is touched, so text that cannot be read changes nothing locally.
void GpgsSaveManager::MergeWith(const std::string& text) {
    if (text.empty()) {
        platform::Log::Warning("Loaded save string doesn't have any content");
        Finish(LoadFail);
    } else {
        std::string error;
        const std::optional<SaveDataClass> record = ReadCloudRecord(text, &error);
        PlayerData* player = PlayerData::GetInstance();
        if (!record || !player) {
            // Two failures share this branch. If there is a record, the player is what is missing;
            // otherwise error holds the reason the text was refused.
            platform::Log::Warning(record ? "Cloud load: no player record to apply the saved game to"
                                          : error + "; the local record is kept");
            Finish(LoadFail);
        } else {
            player->SetCloudData(*record);
            Finish(LoadSuccess);
        }
    }
    platform::Log::Info("mergewith");
}

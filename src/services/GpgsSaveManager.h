#pragma once
// Copies the player record to the game-services platform's saved game and back. Every outcome
// but one ends with the top popup (the loading spinner) closed and the result popup opened with
// its code; failures also write a line to the debug log. A loaded record is checked like a local
// one first (valid JSON, every field a whole number in range): a bad one leaves the local record
// whole and shows the load failure.
#include <optional>
#include <string>

#include "common/Singleton.h"
#include "platform/sdk/games/GameServices.h"

// What the cloud save shows, through the popup hub; without one nothing is shown.
class ICloudSavePresentation {
public:
    virtual ~ICloudSavePresentation() = default;
    // Closes the hub's top popup (the spinner at these moments).
    virtual void CloseTopPopup() = 0;
    virtual void CallSaveAndLoadLog(int code) = 0;
};

class GpgsSaveManager : public Singleton<GpgsSaveManager> {
public:
    // Result codes of the result popup.
    static constexpr int SaveSuccess = 0;
    static constexpr int LoadSuccess = 1;
    static constexpr int SaveFail = 2;
    static constexpr int LoadFail = 3;
    static constexpr int LoadFailNotNetwork = 5;

    bool m_saving = false;
    std::string m_saveName = "game_save_name";
    std::string saveString;

    void Awake() override;

    bool Authenticated() const;
    void SaveToCloud(const std::string& name);
    void LoadFromCloud(const std::string& name);

    void SavedGameOpened(platform::sdk::SavedGameStatus status, const platform::sdk::SavedGameMetadata& game);
    void SavedGameWritten(platform::sdk::SavedGameStatus status, const platform::sdk::SavedGameMetadata& game);
    void SavedGameLoaded(platform::sdk::SavedGameStatus status, const std::optional<platform::sdk::Bytes>& bytes);

    platform::sdk::Bytes ToBytes();
    static std::string FromBytes(const platform::sdk::Bytes& bytes);
    void ProcessCloudData(const std::optional<platform::sdk::Bytes>& bytes);
    void MergeWith(const std::string& text);

private:
    // Closes the spinner and shows the result.
    static void Finish(int code);
};

/*
 * Writes the log lines of an ad back end, one for each request, show, hide, load and result,
 * naming the placement. Three templates share the formatting for the banner, interstitial and
 * rewarded kinds and choose the log level. Beyond logging, a closed interstitial or rewarded ad
 * leads to a request for the next one of its placement. The load queries answer false here.
 */
#include "services/AdBase.h"

#include "platform/log/Log.h"

// With no default case, a compiler that checks switches can point out an enumerator added without
// a name. The return after the switch covers values outside the enumerators.
const char* AdKindName(EBannerKind kind) {
    switch (kind) {
        case EBannerKind::PLAY:
            return "PLAY";
    }
    return "UNKNOWN";
}

const char* AdKindName(EInterstitialKind kind) {
    switch (kind) {
        case EInterstitialKind::NEXTSTAGE:
            return "NEXTSTAGE";
        case EInterstitialKind::GAMECONTINUE:
            return "GAMECONTINUE";
        case EInterstitialKind::STAGERESTART:
            return "STAGERESTART";
        case EInterstitialKind::WORLDMAP:
            return "WORLDMAP";
    }
    return "UNKNOWN";
}

const char* AdKindName(ERewardedKind kind) {
    switch (kind) {
        case ERewardedKind::GETITEM:
            return "GETITEM";
        case ERewardedKind::WORLDMAPCOIN:
            return "WORLDMAPCOIN";
        case ERewardedKind::MOVEPLUS:
            return "MOVEPLUS";
        case ERewardedKind::QUESTCOMPLETE:
            return "QUESTCOMPLETE";
        case ERewardedKind::GETCASHITEM:
            return "GETCASHITEM";
    }
    return "UNKNOWN";
}

namespace {
// The enum type of kind selects the AdKindName overload, so one body serves all three ad families.
// The suffix brings its own leading space.
template <class Kind>
void Note(Kind kind, const char* suffix) {
    platform::Log::Info(AdBase::LogPrefix + AdKindName(kind) + suffix);
}
// An ad that is not loaded yet (also before the SDK is ready) or did not fill is routine; an
// SDK that fails to show a loaded ad is worth a warning; only a placement missing from the back
// end's table is a fault of the game.
template <class Kind>
void NoteFailure(Kind kind, const char* suffix, const std::string& text) {
    // The text is compared as a whole, so a reason must be passed exactly as its constant. With
    // anything added to it, the line falls through to a warning.
    const std::string line = AdBase::LogPrefix + AdKindName(kind) + suffix + text;
    if (text == AdBase::ReasonNotInList)
        platform::Log::Error(line);
    else if (text == AdBase::ReasonNotLoaded)
        platform::Log::Info(line);
    else
        platform::Log::Warning(line);
}
// The message is not compared with the known reasons, so a load failure stays at info level
// whatever it says.
template <class Kind>
void NoteLoadFailure(Kind kind, const char* suffix, const std::string& message) {
    platform::Log::Info(AdBase::LogPrefix + AdKindName(kind) + suffix + message);
}
}  // namespace

void AdBase::RequestBannerAd(EBannerKind kind) { Note(kind, " 배너 광고 요청"); }
void AdBase::RequestInterstitialAd(EInterstitialKind kind) { Note(kind, " 전면 광고 요청"); }
void AdBase::RequestRewardAd(ERewardedKind kind) { Note(kind, " 보상형 광고 요청"); }

void AdBase::ShowBannerAd(EBannerKind kind) { Note(kind, " 배너 광고 표시"); }
void AdBase::HideBannerAd(EBannerKind kind) { Note(kind, " 배너 광고 숨김"); }
void AdBase::ShowInterstitialAd(EInterstitialKind kind) { Note(kind, " 전면 광고 재생"); }
// The reward action is neither run nor kept by this step, which only records that a show was asked
// for.
void AdBase::ShowRewardAd(ERewardedKind kind, RewardAction /*reward*/) { Note(kind, " 보상형 광고 재생"); }

void AdBase::BannerOnAdLoaded(EBannerKind kind) { Note(kind, " 배너 광고 로드 완료"); }
void AdBase::InterstitialOnAdLoaded(EInterstitialKind kind) { Note(kind, " 전면 광고 로드 완료"); }
void AdBase::RewardOnAdLoaded(ERewardedKind kind) { Note(kind, " 보상형 광고 로드 완료"); }

void AdBase::BannerOnAdLoadFail(EBannerKind kind, const std::string& message) {
    NoteLoadFailure(kind, " 배너 광고 로드 실패 : ", message);
}
void AdBase::InterstitialOnAdLoadFail(EInterstitialKind kind, const std::string& message) {
    NoteLoadFailure(kind, " 전면 광고 로드 실패 : ", message);
}
void AdBase::RewardOnAdLoadFail(ERewardedKind kind, const std::string& message) {
    NoteLoadFailure(kind, " 보상형 광고 로드 실패 : ", message);
}

// The close is logged before the request, so the log reads in the order of events, and the next ad
// is asked for without waiting for another show.
void AdBase::InterstitialOnAdClose(EInterstitialKind kind) {
    Note(kind, " 전면 광고 종료");
    RequestInterstitialAd(kind);
}
// Closing says nothing about whether a reward was earned, so no action is involved here; only the
// next ad is requested.
void AdBase::RewardOnAdClose(ERewardedKind kind) {
    Note(kind, " 보상형 광고 종료");
    RequestRewardAd(kind);
}

// While this answers false, ADManager's timed interstitial returns early and keeps its count.
bool AdBase::IsInterstitialAdLoaded(EInterstitialKind /*kind*/) { return false; }
bool AdBase::IsRewardAdLoaded(ERewardedKind /*kind*/) { return false; }

// These record the outcome, apart from the Show and Hide lines that record the attempt, so an
// attempt without a result stands out in the log.
void AdBase::SuccessShowBannerAd(EBannerKind kind) { Note(kind, " 배너 광고 표시 성공"); }
void AdBase::SuccessHideBannerAd(EBannerKind kind) { Note(kind, " 배너 광고 숨김 성공"); }
void AdBase::SuccessShowInterstitialAd(EInterstitialKind kind) { Note(kind, " 전면 광고 표시 성공"); }
void AdBase::SuccessShowRewardAd(ERewardedKind kind) { Note(kind, " 보상형 광고 표시 성공"); }

// The reason ends the line and also sets its level: ReasonNotLoaded gives info, ReasonNotInList an
// error, and other text a warning.
void AdBase::FailShowBannerAd(EBannerKind kind, const std::string& reason) {
    NoteFailure(kind, " 배너 광고 표시 실패 : ", reason);
}
void AdBase::FailHideBannerAd(EBannerKind kind, const std::string& reason) {
    NoteFailure(kind, " 배너 광고 숨김 실패 : ", reason);
}
void AdBase::FailShowInterstitialAd(EInterstitialKind kind, const std::string& reason) {
    NoteFailure(kind, " 전면 광고 표시 실패 : ", reason);
}
void AdBase::FailShowRewardAd(ERewardedKind kind, const std::string& reason) {
    NoteFailure(kind, " 보상형 광고 표시 실패 : ", reason);
}

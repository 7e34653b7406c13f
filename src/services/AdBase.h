#pragma once
// The ad placements of the game and the base of every ad back end. A back end drives one ad SDK
// and overrides the set-up, request, show and loaded-check operations; the base's own operations
// only write the debug log line of each step, and a closed ad asks for the same placement again.
#include <functional>
#include <string>

enum class EBannerKind : int { PLAY = 0 };
enum class EInterstitialKind : int { NEXTSTAGE = 0, GAMECONTINUE = 1, STAGERESTART = 2, WORLDMAP = 3 };
enum class ERewardedKind : int { GETITEM = 0, WORLDMAPCOIN = 1, MOVEPLUS = 2, QUESTCOMPLETE = 3, GETCASHITEM = 4 };

// Every value in value order, for back ends that walk the placements.
inline constexpr EBannerKind kAllBannerKinds[] = {EBannerKind::PLAY};
inline constexpr EInterstitialKind kAllInterstitialKinds[] = {
    EInterstitialKind::NEXTSTAGE, EInterstitialKind::GAMECONTINUE, EInterstitialKind::STAGERESTART,
    EInterstitialKind::WORLDMAP};
inline constexpr ERewardedKind kAllRewardedKinds[] = {ERewardedKind::GETITEM, ERewardedKind::WORLDMAPCOIN,
                                                      ERewardedKind::MOVEPLUS, ERewardedKind::QUESTCOMPLETE,
                                                      ERewardedKind::GETCASHITEM};

// The enumeration name ("NEXTSTAGE"); the log lines and ad reports use it.
const char* AdKindName(EBannerKind kind);
const char* AdKindName(EInterstitialKind kind);
const char* AdKindName(ERewardedKind kind);

// What a watched rewarded ad grants; runs on the main thread.
using RewardAction = std::function<void()>;

class AdBase {
public:
    // The reasons the back ends give for a show or hide that does not go ahead.
    static inline const std::string ReasonNotInList = "해당 광고 종류가 리스트에 추가되지 않음.";
    static inline const std::string ReasonNotLoaded = "광고가 로드되지 않음.";
    static inline const std::string LogPrefix = "[광고 알림] ";

    virtual ~AdBase() = default;

    virtual void Init() {}

    virtual void RequestBannerAd(EBannerKind kind);
    virtual void RequestInterstitialAd(EInterstitialKind kind);
    virtual void RequestRewardAd(ERewardedKind kind);

    virtual void ShowBannerAd(EBannerKind kind);
    virtual void HideBannerAd(EBannerKind kind);
    virtual void ShowInterstitialAd(EInterstitialKind kind);
    virtual void ShowRewardAd(ERewardedKind kind, RewardAction reward);

    virtual void BannerOnAdLoaded(EBannerKind kind);
    virtual void InterstitialOnAdLoaded(EInterstitialKind kind);
    virtual void RewardOnAdLoaded(ERewardedKind kind);

    virtual void BannerOnAdLoadFail(EBannerKind kind, const std::string& message);
    virtual void InterstitialOnAdLoadFail(EInterstitialKind kind, const std::string& message);
    virtual void RewardOnAdLoadFail(ERewardedKind kind, const std::string& message);

    // Logs, then asks for the same placement again through the back end's request.
    virtual void InterstitialOnAdClose(EInterstitialKind kind);
    virtual void RewardOnAdClose(ERewardedKind kind);

    virtual bool IsInterstitialAdLoaded(EInterstitialKind kind);
    virtual bool IsRewardAdLoaded(ERewardedKind kind);

    virtual void SuccessShowBannerAd(EBannerKind kind);
    virtual void SuccessHideBannerAd(EBannerKind kind);
    virtual void SuccessShowInterstitialAd(EInterstitialKind kind);
    virtual void SuccessShowRewardAd(ERewardedKind kind);

    virtual void FailShowBannerAd(EBannerKind kind, const std::string& reason);
    virtual void FailHideBannerAd(EBannerKind kind, const std::string& reason);
    virtual void FailShowInterstitialAd(EInterstitialKind kind, const std::string& reason);
    virtual void FailShowRewardAd(ERewardedKind kind, const std::string& reason);
};

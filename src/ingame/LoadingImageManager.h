#pragma once
// What one scene leaves for the next across a scene change. Process-wide and never stored on
// the device, so every launch starts from these values.
class LoadingImageManager {
public:
    LoadingImageManager() = delete;

    // A change through the loading overlay is pending: the next scene's popup hub fades it out.
    static inline bool CallLoadingPopup = false;
    // The next arrival in "MainScene" is the first since start-up, so the intro runs.
    static inline bool _isGameStart = false;
    // The overlay's picture: 0 to 9 a tip image, 100 a plain fade.
    static inline int LoadingImageNumber = 100;
    // The overlay's fade time in seconds.
    static inline float SceneTransTime = 1.0f;
};

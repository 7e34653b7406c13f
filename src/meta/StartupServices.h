#pragma once
// What the start-up loader asks of the long-lived services it brings up. The store, analytics,
// game services and the language each sit behind one small interface here; the component that
// implements it lives on a kept-alive object and the loader finds it when its step comes. A
// service that is not there is skipped (the store's prices are then not waited for).
#include <string>

class IStartupStore {
public:
    virtual ~IStartupStore() = default;
    virtual void Init() = 0;
    // The store's item information for a coin-pack slot (0 to 5, 6 the ad-free product) and a
    // package slot (0 to 2); false until the store has finished initialising.
    virtual bool HasItemInfo(int slot) const = 0;
    virtual bool HasPackageInfo(int slot) const = 0;
};

class IStartupAnalytics {
public:
    virtual ~IStartupAnalytics() = default;
    virtual void Init() = 0;
    // One event with one text parameter.
    virtual void LogEvent(const std::string& name, const std::string& key, const std::string& value) = 0;
};

class IStartupGameServices {
public:
    virtual ~IStartupGameServices() = default;
    // Records whether the platform user is signed in and signs in again when the player had.
    virtual void StartSignInCheck() = 0;
};

class IStartupLanguage {
public:
    virtual ~IStartupLanguage() = default;
    virtual void Init() = 0;
};

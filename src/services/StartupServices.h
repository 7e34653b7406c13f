#pragma once
// What the start-up loader asks of the long-lived services it brings up. The store, analytics,
// game services and the language each answer through one small interface here, which their
// component implements on a kept-alive object; the loader finds it when its step comes. A service
// that is not there is skipped (the store's prices are then not waited for). The store holds a
// purchase it completes before the player record has loaded until the record is there.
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

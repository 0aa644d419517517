#pragma once

#include <memory>
#include <optional>
#include <string>

// The base of most typed configuration records. A record read from the configuration is the
// shared prototype; the player's items are its clones.
class BaseItem {
public:
    virtual ~BaseItem() = default;

    int bId = 0;
    int id = 0;
    std::string name;
    std::string nameRole;
    int num = 0;

    // Unset until the record names one.
    virtual std::optional<std::string> role() const { return role_; }
    virtual void setRole(std::optional<std::string> value) { role_ = std::move(value); }

    // A fresh copy, or null for a record kind that is never copied (the prototype is used then).
    virtual std::shared_ptr<BaseItem> clone() const { return nullptr; }

protected:
    std::optional<std::string> role_;
};

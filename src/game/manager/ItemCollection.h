#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/manager/ShareMng.h"
#include "game/net/ReplyFields.h"

// The player's items of one kind in arrival order, indexed by instance id. Empty and not built
// until the first list reply.
template <class T> struct ItemCollection {
    bool built = false;
    std::vector<std::shared_ptr<T>> list;
    std::unordered_map<int, std::shared_ptr<T>> index;

    void reset() {
        built = true;
        list.clear();
        index.clear();
    }
    // A list reply: element 0 is the whole list, each element handed to `add`.
    template <class Add> void setAll(const nlohmann::json& data, Add add) {
        reset();
        for (const auto& element : Reply::Fields(data).list(0))
            add(element);
    }
    std::shared_ptr<T> find(int id) const {
        auto it = index.find(id);
        return it == index.end() ? nullptr : it->second;
    }
    void append(const std::shared_ptr<T>& item) {
        list.push_back(item);
        index[item->id] = item;
    }
    // Appends the records not yet indexed; answers those it took.
    std::vector<std::shared_ptr<T>> appendNew(const std::vector<std::shared_ptr<T>>& records) {
        std::vector<std::shared_ptr<T>> taken;
        for (const auto& item : records) {
            if (!item || index.count(item->id)) continue;
            append(item);
            taken.push_back(item);
        }
        return taken;
    }
    // An update reply [mode, list], once built: mode 1 hands each element to `change` with the
    // record of its instance id (element 1; null when none is held), mode 2 changes nothing (ready
    // records come another way), any other removes the listed ids; a mode that is no integer changes
    // nothing. True when mode 1 ran.
    template <class Change> bool update(const nlohmann::json& data, Change change) {
        const auto read = Reply::listUpdate(data);
        if (!built || !read) return false;
        if (read->mode == 1) {
            for (const auto& element : read->elements)
                change(element, find(Reply::Fields(element).integer(1).value_or(0)));
            return true;
        }
        if (read->mode != 2) removeIds(read->elements.json());
        return false;
    }
    // Removes the listed instance ids with their lock entries, then writes the lock store once.
    void removeIds(const nlohmann::json& ids) {
        for (const auto& element : ids) {
            const auto id = Reply::integer(element);
            if (!id) continue;
            auto it = index.find(*id);
            if (it == index.end()) continue;
            auto item = it->second;
            index.erase(it);
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
            ShareMng::deleteLock(std::to_string(item->id));
        }
        ShareMng::flushLock();
    }
};

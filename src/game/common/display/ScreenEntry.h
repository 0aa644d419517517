#pragma once

#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// One screen class as its module registers it. A module registers all its screens in one file of
// its own folder:
//   const ScreenEntry::Registered registered{
//       ScreenEntry::of<JJCUI>("arena", {"JJC.ui"}).showWith<int>([](int tab) { ... }),
//   };
class ScreenEntry {
public:
    template <class T> static ScreenEntry of(std::string name, std::vector<std::string> layouts = {}) {
        ScreenEntry entry;
        entry.key_ = SceneMng::keyOf<T>();
        entry.registration_.name = std::move(name);
        entry.registration_.layouts = std::move(layouts);
        entry.registration_.single = [] { return std::static_pointer_cast<BaseUI>(T::Myself()); };
        entry.registration_.built = [] { return BaseUI::isBuilt<T>(); };
        return entry;
    }

    // The show that `SceneMng::show<T>(args...)` runs for these argument types.
    template <class... A, class F> ScreenEntry showWith(F fn) && {
        using Fn = std::function<void(SceneMng::ShowParam<A>...)>;
        registration_.shows.push_back(
            {SceneMng::keyOf<void(SceneMng::ShowParam<A>...)>(), std::make_shared<const Fn>(std::move(fn))});
        return std::move(*this);
    }

    // Registers its entries when the program starts.
    struct Registered {
        Registered(std::initializer_list<ScreenEntry> entries) {
            for (const ScreenEntry& entry : entries)
                SceneMng::registerScreen(entry.key_, entry.registration_);
        }
    };

private:
    SceneMng::ScreenKey key_ = nullptr;
    SceneMng::Registration registration_;
};

#pragma once

#include <initializer_list>
#include <type_traits>

#include "platform/container.h"
#include "platform/control_array.h"
#include "platform/windowless.h"

// Creates the design-time elements of a grab-bag array that a panel holds, when no other panel's
// design has created them: each goes on the panel, shown or hidden as the design wants.
template <class T>
void LoadOnPanel(platform::ControlArray<T>& array, std::initializer_list<int> indices, platform::Container& panel,
                 bool visible)
{
    for (int i : indices)
        if (array.Load(i)) {
            array(i).SetContainer(&panel);
            array(i).SetVisible(visible);
            if constexpr (std::is_same_v<T, platform::Label>) {
                array(i).SetAutoSize(true);
                array(i).SetBackStyle(platform::vbTransparent);
            }
        }
}

#pragma once

#include "platform/tree_view.h"

// The course tree at the left of the main window.
struct CatalogControls
{
    // One node per category, series group, course and lesson, numbered in the order they were
    // added; the number of a lesson node is the program's address of that lesson.
    platform::TreeView TreeView1;
};

#pragma once

#include <QColor>

#include <gtest/gtest.h>

namespace platform {
class CommandButton;
}

// Whether a command button, as it stands on the screen, draws its caption in `colour`: the
// darkest colour inside its frame is the caption's, give or take the few levels that smoothing
// the letters' edges lightens it by.
testing::AssertionResult CaptionDrawnIn(const platform::CommandButton& button, QColor colour);

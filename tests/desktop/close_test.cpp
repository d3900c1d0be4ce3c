#include <gtest/gtest.h>

#include "desktop_session.h"

#pragma once

#include "platform/form.h"

// The daily points window "每日积分"; its table comes with the score windows.
class Form23 : public platform::Form
{
};

#pragma once
// Every control of the control layer, for code that uses many of them.

#include "platform/controls/checkbox.h"
#include "platform/controls/colour.h"
#include "platform/controls/combobox.h"
#include "platform/controls/commandbutton.h"
#include "platform/controls/frame.h"
#include "platform/controls/image.h"
#include "platform/controls/keys.h"
#include "platform/controls/label.h"
#include "platform/controls/optionbutton.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/picturebutton.h"
#include "platform/controls/textbox.h"

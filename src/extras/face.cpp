// The face with following eyes, and the banner.
#include "shell/frmmain.h"

void frmMain::Picture3_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                 float /*Y*/) {}

void frmMain::Picture3_Click() {}

void frmMain::Picture1_MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, float /*X*/,
                                 float /*Y*/) {}

// The eight picture slots of the editors.
#include "shell/frmmain.h"

void frmMain::UsualPic_Click() {}

void frmMain::colpic_Click() {}

void frmMain::BulletedPic_Click() {}

void frmMain::MultiPic_Click() {}

void frmMain::MultiPicLink1_Click() {}

void frmMain::MultiPicLink2_Click() {}

void frmMain::MultiPicLink3_Click() {}

void frmMain::MultiPicLink4_Click() {}

void frmMain::ClearReturns() {}

// The text and background colours of the current format.
#include "shell/frmmain.h"

void frmMain::TextColorButton_Click() {}

void frmMain::BackColorButton_Click() {}

void frmMain::ChangeUsualText(const std::int32_t& /*utc*/) {}

void frmMain::ChangeColumnsText(const std::int32_t& /*ctc*/) {}

void frmMain::ChangeMultiText(const std::int32_t& /*mtc*/) {}

void frmMain::ChangeBulletedText(const std::int32_t& /*btc*/) {}

#pragma once
// A program directory of a test's own, with the platform's fakes installed and
// the program's windows unloaded again afterwards.

#include "shell/forms.h"
#include "shell/frmmain.h"
#include "shell/help.h"
#include "shell/optionsb.h"
#include "shell/settingsfile.h"
#include "shell/startup.h"
#include "support/diskfiles.h"
#include "support/fakes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace shelltest {

class ProgramDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        dir = folder.path().toStdString() + "/";
        ini = dir + "Korvus.ini";
        // Every reading of the clock moves it on, so that the splash ends.
        platform.clock.stepPerReading = 1.0 / 1024;
        shell::setProgramEnd([this] { ++programEnds; });
    }

    void TearDown() override {
        shell::unloadForms();
        shell::setProgramEnd({});
        shell::setProgramDirectory("");
        shell::IniFile.clear();
        shell::BrowserPath.clear();
        shell::setHelpFile("");
    }

    void writeIni(const std::string& bytes) { diskfiles::writeBytes(ini, bytes); }
    std::string iniBytes() const { return diskfiles::readBytes(ini); }
    // A page file that exists in the program directory.
    std::string makeFile(const std::string& name) {
        diskfiles::writeBytes(dir + name, "<HTML></HTML>");
        return dir + name;
    }

    fakes::Platform platform;
    QTemporaryDir folder;
    std::string dir; // ends with "/"
    std::string ini;
    int programEnds = 0;
};

} // namespace shelltest

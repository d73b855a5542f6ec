#pragma once

#include "support/TempSettingsFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A settings file of the test's own, with the write-failure messages
// collected instead of printed.
class SettingsTestFolder : public TempSettingsFolder
{
  protected:
    SettingsTestFolder()
      : TempSettingsFolder("zandrel-test")
    {
    }

    void SetUp() override
    {
        TempSettingsFolder::SetUp();
        CollectWriteErrors();
    }

    // Names of everything in the folder, for spotting leftover temporary files.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

#pragma once

#include "settings/DecimalSeparator.h"
#include "settings/IniEx.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

// A fresh folder per test with IniFileName inside it, the store's state reset
// and write-failure messages collected instead of printed.
class SettingsTestFolder : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern =
          (std::filesystem::temp_directory_path() / "zandrel-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        IniFileName = (folder / "zandrel.INI").string();
        IniSection = "Settings";
        SetDecimalSeparator(',');
        SetIniWriteErrorReporter(
          [this](const std::string& message) { messages.push_back(message); });
    }

    void TearDown() override
    {
        SetIniWriteErrorReporter(nullptr);
        std::error_code ignored;
        std::filesystem::permissions(
          folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    static std::string ReadBytes(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string FileBytes() const { return ReadBytes(IniFileName); }
    void SetFileBytes(const std::string& bytes) const { WriteBytes(IniFileName, bytes); }

    // Names of everything in the folder, for spotting leftover temporary files.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
    std::vector<std::string> messages;
};

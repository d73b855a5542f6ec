#pragma once

#include "settings/DecimalSeparator.h"
#include "settings/IniEx.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// Every test gets a settings file of its own, in a fresh temporary folder, with
// a decimal comma as on the systems the program is written for, and collects
// the write-failure messages instead of printing them.
class SettingsFileFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern =
          (std::filesystem::temp_directory_path() / "zandrel-material-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Folder = pattern;
        IniFileName = (Folder / "Zandrel.INI").string();
        IniSection = "Settings";
        SetDecimalSeparator(',');
        SetIniWriteErrorReporter(
          [this](const std::string& message) { WriteErrors.push_back(message); });
    }

    void TearDown() override
    {
        SetIniWriteErrorReporter(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }

    // The settings file's bytes, or nothing when it does not exist.
    std::optional<std::string> FileText() const
    {
        std::ifstream in(IniFileName, std::ios::binary);
        if (!in)
            return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void WriteFile(const std::string& text) const
    {
        std::ofstream out(IniFileName, std::ios::binary | std::ios::trunc);
        out << text;
    }

    std::filesystem::path Folder;
    std::vector<std::string> WriteErrors;
};

// Lines joined with the CR LF endings of a file the program creates.
inline std::string CrLfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The file a save of a material with every default creates, section "Si".
inline std::vector<std::string> DefaultFileLines(const std::string& section = "Si")
{
    return {
        "[Const]",       "h=6,623E-34", "Kb=1,38E-23",   "Ev=1,602E-19",      "pi=3,1415926",
        "Mo=9,11E-31",   "e=2,71828",   "Qo=-1,602E-19", "[Settings]",        "MarkLmin=N",
        "MarkHmin=Y",    "MarkLmax=Y",  "MarkHmax=N",    "BeepOnEnd=N",       "MarkTs=Y",
        "MarkTi=Y",      "VGrid=N",     "HGrid=N",       "WYSIWYG=Y",         "Lmin=273",
        "Hmin=290",      "Lmax=310",    "Hmax=373",      "[" + section + "]", "CalcMdn=Y",
        "CalcMdp=Y",     "M=6",         "G=4",           "Ego=1,93842E-19",   "a=-0,000473",
        "b=636",         "Mdn=1,7904",  "Mdp=0,5492",    "Mpl=0,16",          "Mpt=0,49",
        "Mnt=0,916",     "Mnl=0,19",    "Delta=0,1",     "SType=1",           "Nx=1E22",
        "Ex=6,8886E-21", "Tmin=50",     "Tmax=500",      "Nmov300=0,13",      "Pmov300=0,05",
        "Zi=1",          "Eps=16,3",
    };
}

// The text with the line of `line`'s key in section `section` replaced by
// `line` (a line "key=value" of a file with CR LF endings).
inline std::string WithLine(const std::string& text,
                            const std::string& section,
                            const std::string& line)
{
    const std::string key = line.substr(0, line.find('=') + 1);
    const size_t header = text.find("[" + section + "]\r\n");
    const size_t at = header == std::string::npos ? header : text.find("\n" + key, header);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no key " << key << " in [" << section << "]";
        return text;
    }
    const size_t begin = at + 1;
    return text.substr(0, begin) + line + text.substr(text.find("\r\n", begin));
}

#pragma once

#include "support/TempSettingsFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// A settings file of the test's own, with the write-failure messages
// collected instead of printed.
class SettingsFileFixture : public TempSettingsFolder
{
  protected:
    SettingsFileFixture()
      : TempSettingsFolder("zandrel-material")
    {
    }

    void SetUp() override
    {
        TempSettingsFolder::SetUp();
        CollectWriteErrors();
    }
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

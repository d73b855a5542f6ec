#pragma once

#include <string>
#include <vector>

// The materials the window offers for a list of section names: every section
// but "Const" and "Settings" (spelt exactly so), sorted as the window sorts
// them, alphabetically without regard to letter case; "Si" alone when none is
// left. The window starts with the first of them.
std::vector<std::string> MaterialList(const std::vector<std::string>& sections);

// Whether two names address the same section: equal without regard to letter
// case, by the rules of Windows-1251.
bool SameMaterialName(const std::string& left, const std::string& right);

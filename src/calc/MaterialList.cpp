#include "calc/MaterialList.h"

#include "settings/CodePage1251.h"

#include <algorithm>

namespace {

const char* const DefaultMaterial = "Si";

// The sort key of a name: its Windows-1251 bytes in upper case.
std::string SortKey(const std::string& name)
{
    return UpperCaseCp1251(Utf8ToCp1251(name));
}

} // namespace

std::vector<std::string> MaterialList(const std::vector<std::string>& sections)
{
    std::vector<std::string> materials;
    for (const std::string& name : sections)
        if (name != "Const" && name != "Settings")
            materials.push_back(name);
    if (materials.empty())
        return { DefaultMaterial };
    std::stable_sort(materials.begin(), materials.end(), [](const auto& left, const auto& right) {
        const std::string a = SortKey(left);
        const std::string b = SortKey(right);
        return std::lexicographical_compare(
          a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
              return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
          });
    });
    return materials;
}

bool SameMaterialName(const std::string& left, const std::string& right)
{
    return SortKey(left) == SortKey(right);
}

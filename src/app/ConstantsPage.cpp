#include "app/LabelledControl.h"
#include "app/Main.h"

#include <array>

// The page "Константы и установки": the seven constants on the left, a
// vertical line, then check boxes (middle) and the four mark temperatures
// with further check boxes (right). A check box stands at the height of the
// edits of its row; rows follow the labels of the constants column.
namespace {

constexpr std::array<int, 3> ColumnX = {8, 202, 372};              // px
constexpr std::array<int, 7> LabelY = {4, 47, 91, 134, 177, 221, 264}; // px, rows 1..7
constexpr int EditWidth = 165;       // px
constexpr int CheckBoxWidth = 168;   // px, up to the next column
constexpr int LineX = 190;           // px, the separating line
constexpr int LineWidth = 2;         // px

enum class Kind { Edit, CheckBox };

struct Cell
{
    const char* name;
    Kind kind;
    int row;
    int column;
    const char* label;
    const char* hint;
    QLineEdit* TMainForm::*edit;
    QCheckBox* TMainForm::*box;
};

// In tab order.
const Cell Cells[] = {
  {"KEdit", Kind::Edit, 1, 1, "Константа &Больцмана", "величина константы Больцмана, Дж",
   &TMainForm::KEdit, nullptr},
  {"HEdit", Kind::Edit, 2, 1, "Постоянная &Планка", "величина постоянной Планка, Дж*с",
   &TMainForm::HEdit, nullptr},
  {"EvEdit", Kind::Edit, 3, 1, "Электрон&Вольт", "количество Джоулей в электронвольте",
   &TMainForm::EvEdit, nullptr},
  {"PiEdit", Kind::Edit, 4, 1, "&Число Pi", "отношение длины окружности к диаметру",
   &TMainForm::PiEdit, nullptr},
  {"EEdit", Kind::Edit, 5, 1, "Число &Е", "основание натурального логарифма", &TMainForm::EEdit,
   nullptr},
  {"MoEdit", Kind::Edit, 6, 1, "&Масса электрона", "масса одного электрона, Кг",
   &TMainForm::MoEdit, nullptr},
  {"QoEdit", Kind::Edit, 7, 1, "Заряд &Электрона", "заряд одного электрона, Кл",
   &TMainForm::QoEdit, nullptr},
  {"LminCheckBox", Kind::CheckBox, 1, 2, "Помечать температуру T1", nullptr, nullptr,
   &TMainForm::LminCheckBox},
  {"LminEdit", Kind::Edit, 1, 3, "Температура Т1, С", nullptr, &TMainForm::LminEdit, nullptr},
  {"HminCheckBox", Kind::CheckBox, 2, 2, "Помечать температуру T2", nullptr, nullptr,
   &TMainForm::HminCheckBox},
  {"HminEdit", Kind::Edit, 2, 3, "Температура Т2, С", nullptr, &TMainForm::HminEdit, nullptr},
  {"LmaxCheckBox", Kind::CheckBox, 3, 2, "Помечать температуру T3", nullptr, nullptr,
   &TMainForm::LmaxCheckBox},
  {"LmaxEdit", Kind::Edit, 3, 3, "Температура Т3, С", nullptr, &TMainForm::LmaxEdit, nullptr},
  {"HmaxCheckBox", Kind::CheckBox, 4, 2, "Помечать температуру T4", nullptr, nullptr,
   &TMainForm::HmaxCheckBox},
  {"HmaxEdit", Kind::Edit, 4, 3, "Температура Т4, С", nullptr, &TMainForm::HmaxEdit, nullptr},
  {"TiCheckBox", Kind::CheckBox, 5, 2, "Помечать T истощения", nullptr, nullptr,
   &TMainForm::TiCheckBox},
  {"TsCheckBox", Kind::CheckBox, 5, 3, "Помечать Т ионизации", nullptr, nullptr,
   &TMainForm::TsCheckBox},
  {"VGridCheckBox", Kind::CheckBox, 6, 2, "Вертикальная сетка", nullptr, nullptr,
   &TMainForm::VGridCheckBox},
  {"HGridCheckBox", Kind::CheckBox, 6, 3, "Горизонтальная сетка", nullptr, nullptr,
   &TMainForm::HGridCheckBox},
  {"BeepCheckBox", Kind::CheckBox, 7, 2, "Сигнал окончания расчётов", nullptr, nullptr,
   &TMainForm::BeepCheckBox},
  {"WSWCheckBox", Kind::CheckBox, 7, 3, "Пропорциональная печать", nullptr, nullptr,
   &TMainForm::WSWCheckBox},
};

} // namespace

void TMainForm::BuildConstantsPage()
{
    QWidget* page = ConstantsPage;
    SettingsLine = new QFrame(page);
    SettingsLine->setObjectName(QStringLiteral("SettingsLine"));
    SettingsLine->setFrameShape(QFrame::VLine);
    SettingsLine->setFrameShadow(QFrame::Sunken);
    SettingsLine->setGeometry(LineX, LabelY.front(), LineWidth,
                              LabelY.back() + ControlOffsetY + ControlHeight - LabelY.front());

    QWidget* previous = nullptr;
    for (const Cell& cell : Cells) {
        const int x = ColumnX[cell.column - 1];
        const int y = LabelY[cell.row - 1];
        QWidget* control = nullptr;
        if (cell.kind == Kind::CheckBox) {
            auto* box = new QCheckBox(QString::fromUtf8(cell.label), page);
            this->*cell.box = box;
            box->setGeometry(x, y + ControlOffsetY, CheckBoxWidth, ControlHeight);
            control = box;
        } else {
            auto* edit = new QLineEdit(page);
            this->*cell.edit = edit;
            PlaceUnderLabel(edit, cell.name, cell.label, x, y, EditWidth);
            control = edit;
        }
        control->setObjectName(QString::fromLatin1(cell.name));
        ApplyHint(control, cell.hint);
        if (previous != nullptr)
            setTabOrder(previous, control);
        previous = control;
    }
}

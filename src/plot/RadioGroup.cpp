#include "plot/RadioGroup.h"

#include <QRadioButton>

namespace {
// Pixels between the frame and the buttons; the caption takes the top band.
constexpr int SideMargin = 4;
// The gap between a button's circle and its text, as narrow as a classic
// radio group's, so that texts like "Ln n/p" fit a 50-pixel column.
const char* const CompactSpacing = "QRadioButton { spacing: 2px; }";
constexpr int CaptionHeight = 13;
constexpr int BottomMargin = 2;
}

RadioGroup::RadioGroup(const QString& caption,
                       const QStringList& items,
                       int columns,
                       QWidget* parent)
  : QGroupBox(caption, parent)
  , columns_(columns < 1 ? 1 : columns)
{
    group_.setExclusive(true);
    setStyleSheet(CompactSpacing);
    for (int i = 0; i < items.size(); ++i) {
        auto* radio = new QRadioButton(items[i], this);
        group_.addButton(radio, i);
    }
    connect(&group_, &QButtonGroup::idToggled, this, &RadioGroup::onButtonToggled);
    layoutButtons();
}

int RadioGroup::count() const
{
    return static_cast<int>(group_.buttons().size());
}

QAbstractButton* RadioGroup::button(int index) const
{
    return group_.button(index);
}

void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count() || index == itemIndex_)
        return;
    if (index == -1) {
        // An exclusive group cannot uncheck its last button by itself.
        group_.setExclusive(false);
        group_.button(itemIndex_)->setChecked(false);
        group_.setExclusive(true);
        setStyleSheet(CompactSpacing);
        itemIndex_ = -1;
        emit clicked();
        return;
    }
    group_.button(index)->setChecked(true);
}

void RadioGroup::onButtonToggled(int id, bool checked)
{
    if (!checked || id == itemIndex_)
        return;
    itemIndex_ = id;
    emit clicked();
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    layoutButtons();
}

void RadioGroup::layoutButtons()
{
    const int n = count();
    if (n == 0)
        return;
    const int rows = (n + columns_ - 1) / columns_;
    const int innerWidth = width() - 2 * SideMargin;
    const int innerHeight = height() - CaptionHeight - BottomMargin;
    const int columnWidth = innerWidth / columns_;
    const int rowHeight = innerHeight / rows;
    for (int i = 0; i < n; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        group_.button(i)->setGeometry(SideMargin + column * columnWidth,
                                      CaptionHeight + row * rowHeight,
                                      columnWidth,
                                      rowHeight);
    }
}

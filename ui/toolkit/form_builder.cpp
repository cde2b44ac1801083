// SPDX-License-Identifier: MIT
#include "ui/toolkit/form_builder.h"
#include "ui/toolkit/bevel.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/radio_group.h"
#include "ui/toolkit/toolkit_style.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyledItemDelegate>

namespace vemro::ui::toolkit {
namespace {

// Rows of a fixed height in an open drop-down list.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), height_);
    }

private:
    int height_;
};

// The status bar's one panel. Fonts differ in how tall their cell is for their size: where
// the bar's font would not fit the panel with its descenders, the panel takes it smaller
// until it does.
class StatusPanel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        if (event->size().height() == event->oldSize().height())
            return; // a maximised window widens the bar only
        QFont font = parentWidget()->font();
        while (font.pixelSize() > 1 && QFontMetrics(font).height() > contentsRect().height())
            font.setPixelSize(font.pixelSize() - 1);
        if (font != this->font())
            setFont(font);
    }
};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The system's status-bar font, not the form's, sized with the form: its size at 96 dpi at
// the form's scale, so that the bar's text keeps its place in the bar at every density
// (the panel makes sure it fits).
QFont statusBarFont(QFont systemFont, const FormScale& scale)
{
    constexpr double kLayoutPixelsPerPoint = 96.0 / 72.0;
    if (systemFont.pixelSize() <= 0)
        systemFont.setPixelSize(scale(qRound(systemFont.pointSizeF() * kLayoutPixelsPerPoint)));
    systemFont.setResolveMask(QFont::AllPropertiesResolved);
    return systemFont;
}

QWidget* makeWidget(const ControlEntry& entry, QWidget* form, const FormScale& scale)
{
    switch (entry.kind) {
    case ControlKind::Label:
    case ControlKind::AutoSizeLabel: {
        auto* label = new Label(entry.kind == ControlKind::AutoSizeLabel, form);
        label->setAlignment(entry.alignment);
        return label;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(text(entry.text), form);
        if (entry.kind == ControlKind::ReadOnlyEdit) {
            edit->setReadOnly(true);
            QPalette p = edit->palette();
            p.setColor(QPalette::Base, p.color(QPalette::Button));
            edit->setPalette(p);
        }
        return edit;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(form);
        combo->setEditable(false);
        for (const std::string& item : entry.items)
            combo->addItem(QString::fromStdString(item));
        combo->setCurrentIndex(entry.itemIndex);
        combo->setMaxVisibleItems(8);
        if (entry.listRowHeight > 0)
            combo->setItemDelegate(new FixedRowDelegate(scale(entry.listRowHeight), combo));
        return combo;
    }
    case ControlKind::RadioGroup: {
        QStringList items;
        for (const std::string& item : entry.items)
            items.push_back(QString::fromStdString(item));
        return new RadioGroup(text(entry.name), text(entry.text), items, entry.itemIndex, entry.geometry, scale, form);
    }
    case ControlKind::StatusBar: {
        auto* bar = new QStatusBar(form);
        bar->setSizeGripEnabled(false);
        bar->setFont(statusBarFont(QApplication::font(bar), scale));
        // One simple panel filling the bar, with no room lost to margins: the bar is only
        // a little higher than its text.
        bar->setContentsMargins(0, 0, 0, 0);
        auto* panel = new StatusPanel(text(entry.text), bar);
        panel->setContentsMargins(2, 0, 0, 0);
        // A long text is cut at the window's edge; it never widens the window.
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        panel->setObjectName(text(entry.name) + text(kStatusPanelSuffix));
        bar->addWidget(panel, 1);
        return bar;
    }
    case ControlKind::Bevel:
        return new Bevel(form);
    case ControlKind::Button:
        return new QPushButton(text(entry.text), form);
    }
    throw std::logic_error(std::string("Steuerelement ") + entry.name + " einer unbekannten Art");
}

QColor colourFor(TextColour colour, const QPalette& palette)
{
    switch (colour) {
    case TextColour::WindowText:
        return palette.color(QPalette::WindowText);
    case TextColour::ButtonText:
        return palette.color(QPalette::ButtonText);
    case TextColour::Black:
        return Qt::black;
    case TextColour::Blue:
        return Qt::blue;
    case TextColour::Inherit:
        break;
    }
    return {};
}

void applyCommon(QWidget* widget, const ControlEntry& entry, const FormScale& scale)
{
    widget->setObjectName(text(entry.name));
    widget->setGeometry(scale(entry.geometry));
    if (entry.font.family)
        widget->setFont(scale.font(entry.font));
    if (entry.colour != TextColour::Inherit) {
        QPalette p = widget->palette();
        const QColor c = colourFor(entry.colour, p);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        widget->setPalette(p);
        if (auto* bar = qobject_cast<QStatusBar*>(widget))
            for (QWidget* child : bar->findChildren<QWidget*>())
                child->setPalette(p);
    }
    auto* label = qobject_cast<Label*>(widget);
    if (*entry.hint) {
        widget->setToolTip(text(entry.hint));
        widget->setToolTipDuration(kHintHideMs);
        // A screen reader reads a label's caption as its name; the hint describes it.
        if (label)
            widget->setAccessibleDescription(text(entry.hint));
        else
            widget->setAccessibleName(text(entry.hint));
    }
    if (label)
        label->setCaption(text(entry.text));
    if (entry.handCursor)
        widget->setCursor(Qt::PointingHandCursor);
}

// Makes the controls of `entries` as children of `form`, in table order (later ones are
// drawn above earlier ones), and sets the tab order to `tabOrder` (control names; a radio
// group stands for its items).
FormControls buildControls(QWidget* form, std::span<const ControlEntry> entries, const FormScale& scale,
                           std::span<const char* const> tabOrder)
{
    FormControls controls;
    for (const ControlEntry& entry : entries) {
        QWidget* widget = makeWidget(entry, form, scale);
        applyCommon(widget, entry, scale);
        controls.add(entry.name, widget);
        if (entry.kind == ControlKind::StatusBar) {
            // Found by its name: the panel's class has no meta-object of its own to be found by.
            const std::string panelName = std::string(entry.name) + kStatusPanelSuffix;
            controls.add(panelName, widget->findChild<QLabel*>(QString::fromStdString(panelName)));
        }
    }

    QWidget* previous = nullptr;
    for (const char* name : tabOrder) {
        QWidget* control = controls.get<QWidget>(name);
        std::vector<QWidget*> stops;
        if (auto* group = qobject_cast<RadioGroup*>(control))
            for (int i = 0; i < group->itemCount(); ++i)
                stops.push_back(group->item(i));
        else
            stops.push_back(control);
        for (QWidget* stop : stops) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
    return controls;
}

} // namespace

BuiltForm buildForm(QWidget* form, QWidget* parent, const FormLayout& layout)
{
    const ScreenDensity density = ScreenDensity::of(*QGuiApplication::primaryScreen());
    const FormScale::FormFont formFont =
        FormScale::forFormFont(layout.fontFamily, layout.fontCharacterHeight, layout.referenceTextHeight, density);
    form->setFont(formFont.font);
    return {formFont.scale, buildControls(parent, layout.controls, formFont.scale, layout.tabOrder)};
}

} // namespace vemro::ui::toolkit

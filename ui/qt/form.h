// SPDX-License-Identifier: MIT
#pragma once
// The base of every window on Qt: a window creates itself from the stored
// description named after its class (":/TKALKULACKA" for TKalkulacka) and
// shows its widgets to the window's behaviour (described_window.h), to which
// it delivers clicks, Enter, the arrow keys and checked radio buttons.

#include <QWidget>
#include <memory>
#include <string>

#include "described_window.h"
#include "form_description.h"
#include "form_resource.h"

namespace kalkulacka {

class TForm : public QWidget, private WindowView {
    Q_OBJECT
public:
    const FormDescription& Description() const { return description_; }

protected:
    // Reads the description of the declared class and builds the window from
    // it, placed on the screen. Throws EResNotFound (see
    // RequireDerivedFormResource) or EDescriptionError.
    TForm(const FormDeclaration& declaration, std::string_view initialFocus,
          QWidget* parent = nullptr);
    ~TForm() override;

    // Binds each button's click to the handler its description names (see
    // DescribedWindow::BindClickHandlers), then gives the first focus.
    void Start(DescribedWindow::ClickHandlers handlers);

    // The component of that name and kind, or nullptr for a window without
    // a description.
    template <class Widget>
    Widget* Component(const char* name) const {
        return findChild<Widget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    // The view the behaviour reads and changes.
    WindowView& View() { return *this; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Leaving the window and coming back (see DescribedWindow::Activated).
    void changeEvent(QEvent* event) override;

private:
    QWidget* Named(std::string_view name) const;
    void DeliverEvents();

    std::string EditText(std::string_view edit) const override;
    std::string Caption(std::string_view label) const override;
    void SetCaption(std::string_view label, const std::string& caption) override;
    bool IsChecked(std::string_view radioButton) const override;
    void Check(std::string_view radioButton) override;
    void SetTabStop(std::string_view radioButton, bool tabStop) override;
    void Click(std::string_view button) override;
    void Focus(std::string_view component) override;

    FormDescription description_;
    std::unique_ptr<DescribedWindow> behaviour_;
};

}  // namespace kalkulacka

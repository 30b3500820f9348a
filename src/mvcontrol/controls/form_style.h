// Gives a form one font, and lets Enter, Up and Down move on from its edits and Esc cancel it. It acts on the
// controls that exist when it is created, and then belongs to the form:
//
//     new TMV_Style(this);
#pragma once

#include "mvcontrol/controls/form.h"

namespace mv {

class TMV_Style : public QObject {
public:
    explicit TMV_Style(Form* form);

protected:
    bool eventFilter(QObject* edit, QEvent* event) override;

private:
    void ApplyStyle();
    void StyleComponent(QObject& component);

    Form& form_;
};

} // namespace mv

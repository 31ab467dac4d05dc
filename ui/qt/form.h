#pragma once
// The base of every window: a window creates itself from the stored
// description named after its class (":/TKALKULACKA" for TKalkulacka).

#include <QWidget>

// When set, creating a window class without a stored description throws
// EResNotFound instead of giving an empty window. Set once at start-up.
extern bool RequireDerivedFormResource;

class TForm : public QWidget {
    Q_OBJECT
protected:
    // formClass is the meta-object of the derived class: it names the stored
    // description and holds the event handlers the description refers to.
    TForm(const QMetaObject& formClass, QWidget* parent = nullptr);

private:
    void ConnectStoredEvents(const QMetaObject& formClass);
};

#include "substitute_fonts.h"

#include <QFont>

void SubstituteMissingFaces() {
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("Bauhaus 93"), QStringLiteral("URW Gothic"));
        QFont::insertSubstitution(QStringLiteral("Adobe Gothic Std B"),
                                  QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)registered;
}

QString FaceWithoutVerticalMark(const QString& face) {
    return face.startsWith(QLatin1Char('@')) ? face.mid(1) : face;
}

#pragma once

#include <QTranslator>

// Translates every text into itself in square brackets, so a test sees which texts
// were translated again after a language change.
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

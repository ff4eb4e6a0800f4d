#pragma once

#include "pelmicons_export.h"

#include <QColor>

// The colours an icon is recoloured with. Monochrome icons take the text colour;
// an invalid text colour leaves icons as they are.
class PELMICONS_EXPORT OrvIconColors
{
public:
    OrvIconColors() = default;
    explicit OrvIconColors(const QColor &text)
        : m_text(text)
    {
    }

    QColor text() const { return m_text; }
    void setText(const QColor &color) { m_text = color; }

    bool operator==(const OrvIconColors &other) const { return m_text == other.m_text; }
    bool operator!=(const OrvIconColors &other) const { return !(*this == other); }

private:
    QColor m_text;
};

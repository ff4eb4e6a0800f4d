pragma Singleton

import QtQuick
import org.orvik.tapestra as Tapestra

// Separator colours. Functions rather than properties so that every call reads
// the framework theme again; a binding that calls one follows the colours it read.
// The theme read is the one attached to this singleton, not the caller's, so every
// caller gets the same colours: they are worked out once for each change of that
// theme and kept, and a call only reads the kept colour (and follows it).
QtObject {
    id: theme

    readonly property color __separatorColor: {
        switch (Tapestra.Theme.colorSet) {
        case Tapestra.Theme.Button:
            return theme.separatorColorHelper(Tapestra.Theme.backgroundColor, Tapestra.Theme.textColor, 0.3)
        case Tapestra.Theme.Selection:
            return Tapestra.Theme.focusColor
        default:
            return theme.separatorColorHelper(Tapestra.Theme.backgroundColor, Tapestra.Theme.textColor, 0.2)
        }
    }
    readonly property color __buttonSeparatorColor: theme.separatorColorHelper(Tapestra.Theme.backgroundColor,
                                                                              Tapestra.Theme.textColor, 0.3)

    function separatorColorHelper(bg: color, fg: color, baseRatio: real): color {
        if (Tapestra.ColorUtils.brightnessForColor(bg) === Tapestra.ColorUtils.Light)
            return Tapestra.ColorUtils.linearInterpolation(bg, fg, baseRatio)
        // Dark backgrounds need less contrast for the same visible line.
        return Tapestra.ColorUtils.linearInterpolation(bg, fg, baseRatio / 2)
    }

    function separatorColor(): color {
        return theme.__separatorColor
    }

    function buttonSeparatorColor(): color {
        return theme.__buttonSeparatorColor
    }
}

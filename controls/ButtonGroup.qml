import QtQuick.Templates as T

// Grouped buttons shape their corners from the group (ButtonBackground reads it).
T.ButtonGroup {}

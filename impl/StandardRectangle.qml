import org.orvik.tamsel.impl as Impl

// The base of every rectangle the style draws: the border is not snapped to
// device pixels, and there is no border unless a width is set. The native base
// gives these values to the border object as it is made, so that a rectangle
// without a border has none.
Impl.StandardRectangleBase {}

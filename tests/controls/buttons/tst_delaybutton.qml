import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: delayButtonComponent
        DelayButton {
            width: 200
            height: 40
            text: "Hold"
        }
    }

    ButtonTestCase {
        id: testCase
        name: "DelayButton"

        function initTestCase() {
            checkMetrics()
        }

        function create(properties, parentItem) {
            const control = createTemporaryObject(delayButtonComponent, parentItem ?? root, properties ?? {})
            verify(control)
            return control
        }

        // The progress fill inside the background.
        function fillOf(control) {
            const children = control.background.children
            for (let i = 0; i < children.length; ++i) {
                if ("radiusThreshold" in children[i])
                    return children[i]
            }
            return null
        }

        function test_rest() {
            const control = create()
            const fill = fillOf(control)
            verify(fill)
            verify(fill instanceof Impl.StandardRectangle)
            compare(control.progress, 0)
            compare(fill.width, 0)
            verify(!fill.visible)
            compare(fill.state, "reducedHeight")
            compareColor(control.background.color, control.palette.button, "background at rest")
            // The template has no highlighted state: the button stays in the Button set.
            verify(!("highlighted" in control))
            compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(control.Tapestra.Theme.inherit, false)
        }

        // Geometry at a given progress; leading corners always round, trailing ones only
        // as the fill comes within the radius of the far edge.
        function test_fillGeometry_data() {
            const r = cornerRadius
            return [
                { tag: "half", progress: 0.5, mirrored: false, x: 0, width: 100,
                  radii: [r, 0, r, 0], state: "normalHeight" },
                { tag: "half mirrored", progress: 0.5, mirrored: true, x: 100, width: 100,
                  radii: [0, r, 0, r], state: "normalHeight" },
                { tag: "full", progress: 1, mirrored: false, x: 0, width: 200,
                  radii: [r, r, r, r], state: "normalHeight" },
                { tag: "nearly full", progress: 0.99, mirrored: false, x: 0, width: 198,
                  radii: [r, r - 2, r, r - 2], state: "normalHeight" },
                { tag: "nearly full mirrored", progress: 0.99, mirrored: true, x: 2, width: 198,
                  radii: [r - 2, r, r - 2, r], state: "normalHeight" },
                { tag: "narrow", progress: 0.01, mirrored: false, x: 0, width: 2,
                  radii: [r, 0, r, 0], state: "reducedHeight" },
            ]
        }
        function test_fillGeometry(data) {
            const control = create({ delay: 0 }, data.mirrored ? mirroredParent(root) : root)
            compare(control.mirrored, data.mirrored)
            const fill = fillOf(control)
            control.progress = data.progress
            verify(fill.visible)
            fuzzyCompare(fill.x, data.x, 1e-9)
            fuzzyCompare(fill.width, data.width, 1e-9)
            // topLeft, topRight, bottomLeft, bottomRight
            const radii = [fill.topLeftRadius, fill.topRightRadius, fill.bottomLeftRadius, fill.bottomRightRadius]
            for (let i = 0; i < 4; ++i)
                fuzzyCompare(radii[i], data.radii[i], 1e-9)
            compare(fill.state, data.state)
            const background = control.background
            if (data.state === "normalHeight") {
                tryCompare(fill, "y", 0)
                tryCompare(fill, "height", background.height)
            } else {
                compare(fill.y, cornerRadius / 2)
                compare(fill.height, background.height - cornerRadius)
            }
            compare(fill.border.width, background.border.width)
            compareColor(fill.color, control.Tapestra.Theme.alternateBackgroundColor, "fill")
            compareColor(fill.border.color, control.Tapestra.Theme.focusColor, "fill border")
            compareColor(background.color, control.palette.button, "background under the fill")
        }

        // Reaching the corner radius grows the fill to full height over the time the fill
        // takes to grow by that radius; shrinking below it is immediate.
        function test_fillHeightTransition() {
            const control = create({ delay: 1000 })
            const fill = fillOf(control)
            control.progress = 0.5
            compare(fill.state, "normalHeight")
            tryCompare(fill, "height", control.background.height)
            tryCompare(fill, "y", 0)
            // The transition has run once, so its animations exist now.
            const transition = fill.transitions[0]
            compare(transition.to, "normalHeight")
            compare(transition.animations.length, 2)
            for (let i = 0; i < 2; ++i)
                compare(transition.animations[i].duration, Math.trunc(1000 * cornerRadius / 200))
            control.progress = 0.01
            compare(fill.state, "reducedHeight")
            compare(fill.y, cornerRadius / 2)
            compare(fill.height, control.background.height - cornerRadius)
            // A background of no width gives an immediate change, not an endless one.
            control.width = 0
            compare(transition.animations[0].duration, 0)
            compare(transition.animations[1].duration, 0)
        }

        // Pressing fills over what remains of the delay; releasing drains in three tenths
        // of the time the same amount took; the duration truncates toward zero.
        function test_progressDuration() {
            const control = create({ delay: 300 })
            mousePress(control)
            verify(control.pressed)
            // The press ran the transition, so its animation exists now.
            const animation = control.transition.animations[0]
            verify(animation)
            control.progress = 0
            compare(animation.duration, 300)
            control.progress = 0.25
            compare(animation.duration, 225)
            control.delay = 1999
            control.progress = 0.5
            compare(animation.duration, 999)
            mouseRelease(control)
            verify(!control.pressed)
            control.delay = 300
            control.progress = 0.5
            compare(animation.duration, 45)
            control.progress = 0
            compare(animation.duration, 0)
        }

        // Held for the delay, the button activates and stays full until it is unchecked.
        function test_holdToActivate() {
            const control = create({ delay: 100 })
            const fill = fillOf(control)
            let activated = 0
            control.activated.connect(() => ++activated)
            mousePress(control)
            tryCompare(control, "progress", 1, 2000)
            compare(activated, 1)
            tryCompare(fill, "width", control.background.width)
            tryCompare(fill, "height", control.background.height)
            mouseRelease(control)
            verify(control.checked)
            compare(control.progress, 1)
            // All four corners match the background's now.
            for (const radius of [fill.topLeftRadius, fill.topRightRadius, fill.bottomLeftRadius, fill.bottomRightRadius])
                compare(radius, cornerRadius)
        }

        // No width or less: the corner phase never takes a negative time and nothing
        // divides by zero, also once the fill's height transition exists.
        function test_degenerateWidth_data() {
            return [{ tag: "negative", width: -10 }, { tag: "zero", width: 0 }]
        }
        function test_degenerateWidth(data) {
            const control = create({ delay: 50 })
            const fill = fillOf(control)
            let activated = 0
            control.activated.connect(() => ++activated)
            control.forceActiveFocus(Qt.TabFocusReason)
            keyPress(Qt.Key_Space)
            tryCompare(control, "progress", 1, 2000)
            keyRelease(Qt.Key_Space)
            compare(activated, 1)
            verify(control.checked)
            const animations = fill.transitions[0].animations
            compare(animations.length, 2)
            control.width = data.width
            verify(!fill.visible)
            for (let i = 0; i < animations.length; ++i)
                compare(animations[i].duration, 0)
            // Back to a real width, the corner phase takes its time again.
            control.width = 200
            for (let i = 0; i < animations.length; ++i)
                compare(animations[i].duration, Math.trunc(50 * cornerRadius / 200))
        }

        function test_releaseEarlyDrains() {
            const control = create({ delay: 400 })
            let activated = 0
            control.activated.connect(() => ++activated)
            mousePress(control)
            tryVerify(() => control.progress > 0.3, 2000)
            mouseRelease(control)
            verify(control.progress < 1)
            tryCompare(control, "progress", 0, 2000)
            compare(activated, 0)
        }

        // What the user sees: the leading half in the fill colour, the rest in the button colour.
        function test_fillPixels_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true },
            ]
        }
        function test_fillPixels(data) {
            const control = create({ delay: 0 }, data.mirrored ? mirroredParent(root) : root)
            control.progress = 0.5
            const fill = fillOf(control)
            tryCompare(fill, "height", control.background.height)
            waitForRendering(control)
            const image = grabImage(control)
            const y = Math.round(control.height / 2)
            const filled = control.Tapestra.Theme.alternateBackgroundColor
            const plain = control.palette.button
            verify(!sameColor(filled, plain), "the two colours differ")
            // Away from the label in the middle and from the borders.
            const leading = data.mirrored ? 190 : 10
            const trailing = data.mirrored ? 10 : 190
            compareColor(image.pixel(leading, y), filled, "leading side")
            compareColor(image.pixel(trailing, y), plain, "trailing side")
        }
    }
}

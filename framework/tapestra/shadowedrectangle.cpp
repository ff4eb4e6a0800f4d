/*
 * Draws a rounded rectangle with an optional border and soft shadow as a Qt Quick item. Setters on
 * the item and on its border and shadow groups store a changed value and request an update; the
 * scene graph then calls updatePaintNode(), which copies everything into a Shape and hands it to a
 * node. With hardware rendering that node is one quad whose shader gets the values as uniforms;
 * with the software renderer it paints through QPainter. The nodes draw from those copied values
 * and never read the item's properties, which can change on the GUI thread meanwhile.
 */
#include "shadowedrectangle.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QtMath>

#include <cstring>

namespace {

qreal finiteOrZero(qreal value)
{
    return qIsFinite(value) ? value : 0.0;
}

// Stores the value and answers true, unless it is unchanged: every setter below tells of
// changes only. Lengths are sanitised first (not finite: 0; below 0 as well, for sizes).
bool assign(QColor &member, const QColor &value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

bool assign(qreal &member, qreal value)
{
    value = finiteOrZero(value);
    // qFuzzyCompare is relative, so against 0 even rounding noise would count as a change; adding
    // 1 to both sides gives it a scale to work with.
    if (qFuzzyCompare(member + 1, value + 1))
        return false;
    member = value;
    return true;
}

bool assignSize(qreal &member, qreal value)
{
    return assign(member, qMax(0.0, finiteOrZero(value)));
}

// What a frame of one rectangle needs, as the render thread gets it.
struct Shape {
    QRectF rect;
    qreal radius = 0;
    QColor color;
    qreal borderWidth = 0;
    QColor borderColor;
    qreal shadowSize = 0;
    QPointF shadowOffset;
    QColor shadowColor;

    bool hasShadow() const { return shadowSize > 0 && shadowColor.alpha() > 0; }
    bool hasBorder() const { return borderWidth > 0 && borderColor.alpha() > 0; }

    // The area the shadow can reach, around the rectangle.
    QRectF bounds() const
    {
        if (!hasShadow())
            return rect;
        // A 100 x 50 rectangle with shadowSize 10 and offset (0, 4) has a shadow area from (-10,
        // -6) to (110, 64). The union keeps the body covered when a large offset moves the shadow
        // away from it.
        const QRectF shadowRect = rect.translated(shadowOffset).adjusted(-shadowSize, -shadowSize, shadowSize, shadowSize);
        return rect.united(shadowRect);
    }
};

// The scene graph blends premultiplied colours: red at half opacity becomes (0.5, 0, 0, 0.5).
void premultiplied(const QColor &c, float *out)
{
    const QColor rgb = c.toRgb();
    const float a = rgb.alphaF();
    out[0] = rgb.redF() * a;
    out[1] = rgb.greenF() * a;
    out[2] = rgb.blueF() * a;
    out[3] = a;
}

// --- Hardware renderers: one quad, one shader --------------------------------

class ShadowedRectangleMaterial : public QSGMaterial
{
public:
    // Rounded corners and the shadow leave translucent pixels even when the fill is opaque, so the
    // quad must be blended.
    ShadowedRectangleMaterial() { setFlag(Blending, true); }

    QSGMaterialType *type() const override
    {
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode) const override;

    int compare(const QSGMaterial *other) const override
    {
        // The renderer compares only materials of the same type(), which makes the cast valid. A
        // result of 0 means that both can be drawn with the same uniforms; the struct is 19 floats
        // without padding, so memcmp sees values alone.
        auto o = static_cast<const ShadowedRectangleMaterial *>(other);
        return std::memcmp(&uniforms, &o->uniforms, sizeof(uniforms));
    }

    struct Uniforms {
        float color[4];
        float borderColor[4];
        float shadowColor[4];
        float halfSize[2];
        float offset[2];
        float radius;
        float borderWidth;
        float shadowSize;
    } uniforms = {};
};

class ShadowedRectangleShader : public QSGMaterialShader
{
public:
    ShadowedRectangleShader()
    {
        setShaderFileName(VertexStage, QStringLiteral(":/qt/qml/org/orvik/tapestra/shaders/shadowedrectangle.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/qt/qml/org/orvik/tapestra/shaders/shadowedrectangle.frag.qsb"));
    }

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *) override
    {
        QByteArray *buf = state.uniformData();
        // The offsets below must match the shader's uniform block: the matrix fills bytes 0 to 63,
        // three colours of 16 bytes start at 64, 80 and 96, two pairs of floats at 112 and 120,
        // and four single floats run from 128 to 143, which makes 144.
        Q_ASSERT(buf->size() >= 144);
        char *data = buf->data();
        if (state.isMatrixDirty()) {
            const QMatrix4x4 m = state.combinedMatrix();
            std::memcpy(data, m.constData(), 64);
        }
        auto u = static_cast<ShadowedRectangleMaterial *>(newMaterial)->uniforms;
        std::memcpy(data + 64, u.color, 16);
        std::memcpy(data + 80, u.borderColor, 16);
        std::memcpy(data + 96, u.shadowColor, 16);
        std::memcpy(data + 112, u.halfSize, 8);
        std::memcpy(data + 120, u.offset, 8);
        // Opacity comes from the render state and not from the material, so it takes no part in
        // compare().
        const float opacity = state.opacity();
        std::memcpy(data + 128, &opacity, 4);
        std::memcpy(data + 132, &u.radius, 4);
        std::memcpy(data + 136, &u.borderWidth, 4);
        std::memcpy(data + 140, &u.shadowSize, 4);
        return true;
    }
};

QSGMaterialShader *ShadowedRectangleMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedRectangleShader;
}

class ShadowedRectangleNode : public QSGGeometryNode
{
public:
    ShadowedRectangleNode()
        : m_geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4)
    {
        m_geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        // Geometry and material are members of the node, so the OwnsGeometry and OwnsMaterial
        // flags must stay unset; with them the node would delete memory that was never allocated
        // on its own.
        setGeometry(&m_geometry);
        setMaterial(&m_material);
    }

    void update(const Shape &shape)
    {
        const QRectF bounds = shape.bounds();
        // With bounds from (-10, -6) to (110, 64) and centre (50, 25), the texture coordinates run
        // from (-60, -31) to (60, 39): their origin is the middle of the body, not of the quad.
        const QPointF centre = shape.rect.center();
        // Local coordinates (relative to the centre) ride in the texture coordinates.
        QSGGeometry::updateTexturedRectGeometry(&m_geometry, bounds, bounds.translated(-centre));
        markDirty(DirtyGeometry);

        auto &u = m_material.uniforms;
        premultiplied(shape.color, u.color);
        premultiplied(shape.hasBorder() ? shape.borderColor : shape.color, u.borderColor);
        premultiplied(shape.hasShadow() ? shape.shadowColor : QColor(Qt::transparent), u.shadowColor);
        u.halfSize[0] = shape.rect.width() / 2;
        u.halfSize[1] = shape.rect.height() / 2;
        u.offset[0] = shape.shadowOffset.x();
        u.offset[1] = shape.shadowOffset.y();
        u.radius = shape.radius;
        u.borderWidth = shape.hasBorder() ? shape.borderWidth : 0;
        u.shadowSize = shape.hasShadow() ? shape.shadowSize : 0;
        markDirty(DirtyMaterial);
    }

private:
    QSGGeometry m_geometry;
    ShadowedRectangleMaterial m_material;
};

// --- The software renderer: painted by the scene graph's own painter --------

class SoftwareShadowedRectangleNode : public QSGRenderNode
{
public:
    explicit SoftwareShadowedRectangleNode(QQuickWindow *window)
        : m_window(window)
    {
    }

    void update(const Shape &shape)
    {
        m_shape = shape;
        markDirty(DirtyMaterial);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_shape.bounds().adjusted(-1, -1, 1, 1); }

    void render(const RenderState *state) override
    {
        auto painter = static_cast<QPainter *>(
            m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        const QRegion *clip = state->clipRegion();
        if (clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);

        const Shape &s = m_shape;
        auto rounded = [](const QRectF &r, qreal radius) {
            QPainterPath path;
            // Half the shorter side is the largest radius that fits, and a shrunken ring or a wide
            // border can push the requested one below 0.
            const qreal clamped = qBound(0.0, radius, qMin(r.width(), r.height()) / 2);
            path.addRoundedRect(r, clamped, clamped);
            return path;
        };
        const QPainterPath body = rounded(s.rect, s.radius);

        if (s.hasShadow()) {
            // Rings of the shape, grown and shrunk, laid over each other: a
            // cheap stand-in for the shader's blurred edge.
            painter->save();
            QPainterPath outside;
            outside.addRect(s.bounds().adjusted(-1, -1, 1, 1));
            // Cutting the body out keeps the shadow from showing through a translucent fill;
            // intersecting retains the clip set above.
            painter->setClipPath(outside.subtracted(body), Qt::IntersectClip);
            painter->setPen(Qt::NoPen);
            // The limit of 12 bounds the painting work for large shadows, whose rings get thicker
            // instead: shadowSize 24 gives a step of 2.
            const int rings = qBound(1, qCeil(s.shadowSize), 12);
            const qreal step = s.shadowSize / rings;
            // Each ring adds the same share, so that the shape's own edge sits
            // at half the colour and the centre at all of it.
            const qreal alpha = 1.0 - std::pow(0.5, 1.0 / rings);
            QColor ring = s.shadowColor;
            ring.setAlphaF(float(ring.alphaF() * alpha));
            painter->setBrush(ring);
            const QRectF shadowRect = s.rect.translated(s.shadowOffset);
            // Paints from the outermost ring inward: shadowSize 4 gives 4 rings and a step of 1,
            // so grow runs from 3.5 down to -3.5 in 8 shapes. Those that shrink to nothing on a
            // small rectangle are skipped.
            for (int i = rings; i >= -rings + 1; --i) {
                const qreal grow = (i - 0.5) * step;
                const QRectF r = shadowRect.adjusted(-grow, -grow, grow, grow);
                if (r.width() > 0 && r.height() > 0)
                    painter->drawPath(rounded(r, s.radius + grow));
            }
            // Drops the cut-out clip; with it still in place the body painted next would be
            // clipped away.
            painter->restore();
        }

        if (s.hasBorder()) {
            const qreal w = qMin(s.borderWidth, qMin(s.rect.width(), s.rect.height()) / 2);
            painter->setPen(QPen(s.borderColor, w));
            painter->setBrush(s.color);
            // A pen is centred on its path, so the path is inset by half the width to keep the
            // border within the rectangle: width 4 and radius 8 give an inset of 2 and a path
            // radius of 6.
            const qreal half = w / 2;
            painter->drawPath(rounded(s.rect.adjusted(half, half, -half, -half), s.radius - half));
        } else {
            painter->setPen(Qt::NoPen);
            painter->setBrush(s.color);
            painter->drawPath(body);
        }
    }

private:
    QQuickWindow *m_window;
    Shape m_shape;
};

bool isSoftware(QQuickWindow *window)
{
    return window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace

BorderGroup::BorderGroup(QObject *parent)
    : QObject(parent)
{
}

void BorderGroup::setWidth(qreal width)
{
    if (assignSize(m_width, width))
        Q_EMIT changed();
}

void BorderGroup::setColor(const QColor &color)
{
    if (assign(m_color, color))
        Q_EMIT changed();
}

ShadowGroup::ShadowGroup(QObject *parent)
    : QObject(parent)
{
}

void ShadowGroup::setSize(qreal size)
{
    if (assignSize(m_size, size))
        Q_EMIT changed();
}

void ShadowGroup::setXOffset(qreal offset)
{
    if (assign(m_xOffset, offset))
        Q_EMIT changed();
}

void ShadowGroup::setYOffset(qreal offset)
{
    if (assign(m_yOffset, offset))
        Q_EMIT changed();
}

void ShadowGroup::setColor(const QColor &color)
{
    if (assign(m_color, color))
        Q_EMIT changed();
}

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , m_border(new BorderGroup(this))
    , m_shadow(new ShadowGroup(this))
{
    setFlag(ItemHasContents, true);
    connect(m_border, &BorderGroup::changed, this, &QQuickItem::update);
    connect(m_shadow, &ShadowGroup::changed, this, &QQuickItem::update);
}

ShadowedRectangle::~ShadowedRectangle() = default;

QColor ShadowedRectangle::color() const
{
    return m_color;
}

void ShadowedRectangle::setColor(const QColor &color)
{
    if (!assign(m_color, color))
        return;
    update();
    Q_EMIT colorChanged();
}

qreal ShadowedRectangle::radius() const
{
    return m_radius;
}

void ShadowedRectangle::setRadius(qreal radius)
{
    if (!assignSize(m_radius, radius))
        return;
    update();
    Q_EMIT radiusChanged();
}

BorderGroup *ShadowedRectangle::border() const
{
    return m_border;
}

ShadowGroup *ShadowedRectangle::shadow() const
{
    return m_shadow;
}

void ShadowedRectangle::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move needs no new node content, since the shape is drawn from (0, 0) in the item's own
    // coordinates.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void ShadowedRectangle::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange)
        update();
    QQuickItem::itemChange(change, value);
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Runs while the scene graph synchronises, on the render thread where there is one, with the
    // GUI thread waiting; only that makes it valid to read the item's properties here.
    Shape shape;
    shape.rect = QRectF(0, 0, width(), height());
    // A 100 x 20 item with radius 30 gets 10, which turns its short ends into half circles.
    shape.radius = qMin(m_radius, qMin(width(), height()) / 2);
    shape.color = m_color;
    shape.borderWidth = m_border->width();
    shape.borderColor = m_border->color();
    shape.shadowSize = m_shadow->size();
    shape.shadowOffset = QPointF(m_shadow->xOffset(), m_shadow->yOffset());
    shape.shadowColor = m_shadow->color();

    const bool visible = width() > 0 && height() > 0
        && (m_color.alpha() > 0 || shape.hasBorder() || shape.hasShadow());
    if (!visible) {
        // The item must delete the node itself before it returns null; the next visible frame then
        // starts with a null oldNode and builds a new one.
        delete oldNode;
        return nullptr;
    }

    if (isSoftware(window())) {
        // The two node classes are unrelated, so the cast is valid only if this same branch made
        // oldNode; the choice of branch must not change while a node lives.
        auto node = static_cast<SoftwareShadowedRectangleNode *>(oldNode);
        if (!node)
            node = new SoftwareShadowedRectangleNode(window());
        node->update(shape);
        return node;
    }
    auto node = static_cast<ShadowedRectangleNode *>(oldNode);
    if (!node)
        node = new ShadowedRectangleNode;
    node->update(shape);
    return node;
}

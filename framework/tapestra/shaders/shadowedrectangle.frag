#version 440

// A rounded rectangle with a border and a soft shadow, in one pass. uv is the
// position relative to the rectangle's centre, in item pixels. Colours come
// premultiplied.

layout(location = 0) in vec2 uv;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 matrix;
    vec4 color;
    vec4 borderColor;
    vec4 shadowColor;
    vec2 halfSize;
    vec2 offset;
    float opacity;
    float radius;
    float borderWidth;
    float shadowSize;
};

// Signed distance from p to a rounded box of half size b and corner radius r.
float roundedBox(vec2 p, vec2 b, float r)
{
    vec2 q = abs(p) - b + vec2(r);
    return min(max(q.x, q.y), 0.0) + length(max(q, vec2(0.0))) - r;
}

void main()
{
    float d = roundedBox(uv, halfSize, radius);
    float aa = max(fwidth(d), 0.0001);
    float coverage = clamp(0.5 - d / aa, 0.0, 1.0);

    // Body and border.
    vec4 body = color;
    if (borderWidth > 0.0) {
        float inner = clamp(0.5 - (d + borderWidth) / aa, 0.0, 1.0);
        body = mix(borderColor, color, inner);
    }
    body *= coverage;

    // The shadow: the shape blurred by shadowSize (an erf-like edge), shown
    // only outside the shape.
    vec4 shadow = vec4(0.0);
    if (shadowSize > 0.0) {
        float sd = roundedBox(uv - offset, halfSize, radius);
        float a = 1.0 - smoothstep(-shadowSize, shadowSize, sd);
        shadow = shadowColor * a * (1.0 - coverage);
    }

    fragColor = (body + shadow * (1.0 - body.a)) * opacity;
}

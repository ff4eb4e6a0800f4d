#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 localPosition;

layout(location = 0) out vec2 uv;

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

void main()
{
    uv = localPosition;
    gl_Position = matrix * position;
}

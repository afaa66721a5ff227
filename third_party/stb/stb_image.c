// Only the formats a test reads back: what the game writes (PNG) and what a server may send.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_IMPLEMENTATION
#include "stb_image.h"

// The bare SDL program that the game is measured against. Its frame is a background and 500 rotated sprites,
// drawn in the plainest way: one texture for all sprites, batched, with SDL's default (nearest) filtering.
//
// It draws one frame at its start and one more for each line of input. After each it prints the frame's time
// in milliseconds.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSpriteCount = 500;
constexpr int kSpriteSide = 96;

// Errors go to stderr, as stdout carries the frame times. The bench then finds the output ended
// and reports the exit status.
void Check(bool succeeded) {
    if (succeeded) return;
    std::fprintf(stderr, "bench_reference: %s\n", SDL_GetError());
    std::exit(EXIT_FAILURE);
}

SDL_Renderer* OpenRenderer() {
    // The override priority wins over a driver set in the environment. The hint has to come before
    // SDL_Init, which chooses the driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Check(SDL_Init(SDL_INIT_VIDEO) == 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    Check(window);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    Check(renderer);
    return renderer;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_Color (*colorAt)(int x, int y)) {
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        // Row by row without padding, which is why the upload below gives `width` pixels as the
        // length of a row.
        for (int x = 0; x < width; ++x) pixels[y * width + x] = colorAt(x, y);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    Check(texture && SDL_UpdateTexture(texture, nullptr, pixels.data(), width * sizeof(SDL_Color)) == 0);
    return texture;
}

SDL_Color Gradient(int x, int y) {
    return {static_cast<Uint8>(x * 255 / kWidth), static_cast<Uint8>(y * 255 / kHeight), 160,
            SDL_ALPHA_OPAQUE};
}

SDL_Color Disc(int x, int y) {
    constexpr int kRadius = kSpriteSide / 2;
    // The radius is 48, so the centre is opaque, while the corner at (0, 0) has 2304 + 2304, not
    // below 2304, and is transparent.
    const bool isInside = (x - kRadius) * (x - kRadius) + (y - kRadius) * (y - kRadius) < kRadius * kRadius;
    return {255, static_cast<Uint8>(2 * x), static_cast<Uint8>(y), static_cast<Uint8>(isInside ? 255 : 0)};
}

class Scene {
public:
    Scene() { Check(SDL_SetTextureBlendMode(m_sprite, SDL_BLENDMODE_BLEND) == 0); }

    void Show() {
        SDL_RenderCopy(m_renderer, m_background, nullptr, nullptr);
        // Seeded alike in every frame, so the sprites keep their places and each frame has the
        // same work; only their angles change.
        std::minstd_rand places;
        for (int index = 0; index < kSpriteCount; ++index) {
            // The remainders keep x within 0 to 623 and y within 0 to 1183, so a sprite lies
            // inside the window before it is turned. Braces evaluate in order, so x always takes
            // the first number.
            const SDL_Rect place{static_cast<int>(places() % (kWidth - kSpriteSide)),
                                 static_cast<int>(places() % (kHeight - kSpriteSide)), kSpriteSide,
                                 kSpriteSide};
            // The angle is in degrees: sprite 10 is turned by 15 in frame 5, and by 16 in the
            // next.
            SDL_RenderCopyEx(m_renderer, m_sprite, nullptr, &place, index + m_frame, nullptr, SDL_FLIP_NONE);
        }
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_Color pixel{};
        // Batched copies may still be queued here. Reading a pixel sends them off and waits for
        // the result, so that the measured time includes the drawing. It has to come before
        // presenting, after which the back buffer's content is undefined.
        Check(SDL_RenderReadPixels(m_renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) == 0);
        SDL_RenderPresent(m_renderer);
        ++m_frame;
    }

private:
    // Members are initialized in this order, and both textures need the renderer, so it must stay
    // first.
    SDL_Renderer* m_renderer = OpenRenderer();
    SDL_Texture* m_background = MakeTexture(m_renderer, kWidth, kHeight, Gradient);
    SDL_Texture* m_sprite = MakeTexture(m_renderer, kSpriteSide, kSpriteSide, Disc);
    int m_frame = 0;
};

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
    Scene scene;
    do {
        const auto start = Clock::now();
        scene.Show();
        std::printf("%f\n", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // Output to a pipe is buffered in full. Without the flush the bench would wait for the
        // time while this program waits for the next request. Each character read asks for a
        // frame, so a request has to be an empty line.
        std::fflush(stdout);
    } while (std::getchar() != EOF);
    SDL_Quit();
}

/* Preloaded into a program under measurement: at its Nth presented frame (QUORVIA_PROBE_FRAMES, 1 by
 * default), or QUORVIA_PROBE_SECONDS after its start where that is set, it writes the number of shared
 * objects loaded and the peak resident memory to the file QUORVIA_PROBE_OUT names, then ends the
 * program, so that the time from start to exit is the time to that frame. A program that presents only
 * what changed goes quiet once its screen is still: a stop in time reaches it there. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Window SDL_Window;

static int loadedObjects(void) {
    FILE* maps = fopen("/proc/self/maps", "r");
    if (!maps) return -1;
    char line[4096];
    char previous[4096] = "";
    int count = 0;
    while (fgets(line, sizeof line, maps)) {
        const char* path = strchr(line, '/');
        if (!path || !strstr(path, ".so")) continue;
        if (strcmp(path, previous) != 0) {
            /* Mappings of one object are adjacent, so a change of path is a new object. */
            ++count;
            snprintf(previous, sizeof previous, "%s", path);
        }
    }
    fclose(maps);
    return count;
}

static long peakResidentKiB(void) {
    FILE* status = fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long peak = -1;
    while (fgets(line, sizeof line, status)) {
        if (strncmp(line, "VmHWM:", 6) == 0) peak = strtol(line + 6, NULL, 10);
    }
    fclose(status);
    return peak;
}

static void reportAndEnd(void) {
    const char* out = getenv("QUORVIA_PROBE_OUT");
    FILE* report = out ? fopen(out, "w") : NULL;
    if (report) {
        fprintf(report, "%d %ld\n", loadedObjects(), peakResidentKiB());
        fclose(report);
    }
    _exit(0);
}

/* Counts a presented frame; at the Nth it reports and ends the program, unless it stops in time. */
static void presented(void) {
    static int count = 0;
    if (getenv("QUORVIA_PROBE_SECONDS")) return;
    const char* frames = getenv("QUORVIA_PROBE_FRAMES");
    if (++count < (frames ? atoi(frames) : 1)) return;
    reportAndEnd();
}

static void* stopInTime(void* seconds) {
    sleep((unsigned)(size_t)seconds);
    reportAndEnd();
    return NULL;
}

__attribute__((constructor)) static void startClock(void) {
    const char* seconds = getenv("QUORVIA_PROBE_SECONDS");
    if (!seconds) return;
    pthread_t thread;
    if (pthread_create(&thread, NULL, stopInTime, (void*)(size_t)atoi(seconds)) == 0) pthread_detach(thread);
}

/* The empty window presents through SDL's renderer, the app swaps its own GL context. */
void SDL_RenderPresent(SDL_Renderer* renderer) {
    void (*present)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (present) present(renderer);
    presented();
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    void (*swap)(SDL_Window*) = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
    if (swap) swap(window);
    presented();
}

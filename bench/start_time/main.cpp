// Times one start of a desktop program, from just before it is executed to
//  - the X server mapping its first ordinary window (menus and tooltips, which
//    bypass the window manager, do not count), seen on the server's own notice,
//  - and the first frame drawn in it: the screen under the window first differs
//    from what was there before the start (polled every millisecond).
// The program is then sent SIGTERM (or SIGKILL with --kill) and reaped.
// Usage: start_time [--title TITLE] [--kill] [--timeout SECONDS] -- COMMAND [ARG...]
// Prints on one line the seconds to the window, to its first frame, and the
// program's processor time, all threads, up to its end (with --kill, about the
// first frame); the last does not depend on how busy the machine is. Exits 1
// when the program ended or the time ran out before a window showed.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  xcb_atom_t a = XCB_ATOM_NONE;
  if (r) a = r->atom;
  std::free(r);
  return a;
}

std::string Title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netName, xcb_atom_t utf8) {
  for (auto [prop, type] :
       {std::pair{netName, utf8}, std::pair<xcb_atom_t, xcb_atom_t>{XCB_ATOM_WM_NAME, XCB_ATOM_ANY}}) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), nullptr);
    std::string s;
    if (r && xcb_get_property_value_length(r) > 0)
      s.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    if (!s.empty()) return s;
  }
  return {};
}

// The screen's pixels in a rectangle, as the server sends them.
std::vector<uint8_t> Pixels(xcb_connection_t* c, xcb_window_t root, int x, int y, int w, int h) {
  xcb_get_image_reply_t* r =
      xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, w, h, ~0u), nullptr);
  std::vector<uint8_t> out;
  if (r) out.assign(xcb_get_image_data(r), xcb_get_image_data(r) + xcb_get_image_data_length(r));
  std::free(r);
  return out;
}

// Reaps the program if it has ended; its processor time (all threads, user and
// system) comes with it.
bool Ended(pid_t pid, double* cpu = nullptr) {
  int status = 0;
  rusage r{};
  if (wait4(pid, &status, WNOHANG, &r) != pid) return false;
  if (cpu) *cpu = r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec + r.ru_stime.tv_usec / 1e6;
  return true;
}

// Returns the program's processor time up to its end.
double Stop(pid_t pid, int sig) {
  double cpu = 0;
  kill(pid, sig);
  for (int i = 0; i < 5000; ++i) {  // a quiet save may take a moment
    if (Ended(pid, &cpu)) return cpu;
    usleep(1000);
  }
  kill(pid, SIGKILL);
  while (!Ended(pid, &cpu)) usleep(1000);
  return cpu;
}

// Polls the screen under the window until it differs from what was there.
double FirstFrame(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, const std::vector<uint8_t>& before, int sw,
                  size_t bpp, double deadline) {
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
  xcb_translate_coordinates_reply_t* at =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
  if (!g || !at) {
    std::free(g);
    std::free(at);
    return Now();
  }
  const int x = at->dst_x, y = at->dst_y, width = g->width, height = g->height;
  std::free(g);
  std::free(at);
  for (;;) {
    const std::vector<uint8_t> now = Pixels(c, root, x, y, width, height);
    const double t = Now();
    if (now.size() != size_t(width) * height * bpp || t > deadline) return t;
    for (int row = 0; row < height; ++row)
      if (std::memcmp(&now[row * width * bpp], &before[((y + row) * size_t(sw) + x) * bpp], width * bpp) != 0) return t;
    usleep(1000);
  }
}

int Usage() {
  std::fprintf(stderr, "usage: start_time [--title TITLE] [--kill] [--timeout SECONDS] -- COMMAND [ARG...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string title;
  int sig = SIGTERM;
  double timeout = 30;
  int i = 1;
  for (; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "--title" && i + 1 < argc)
      title = argv[++i];
    else if (a == "--kill")
      sig = SIGKILL;
    else if (a == "--timeout" && i + 1 < argc)
      timeout = std::atof(argv[++i]);
    else
      return Usage();
  }
  if (i >= argc) return Usage();

  // Xvfb now and then refuses a connection made just after another one closed.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  for (int tries = 0; xcb_connection_has_error(c) && tries < 20; ++tries) {
    xcb_disconnect(c);
    usleep(50000);
    c = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "start_time: cannot open the display\n");
    return 2;
  }
  const xcb_atom_t netName = Atom(c, "_NET_WM_NAME"), utf8 = Atom(c, "UTF8_STRING");
  // Top-level windows are the root's children, or a window manager's frames'.
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_discard_reply(c, xcb_get_input_focus(c).sequence);
  xcb_flush(c);

  // What the screen shows before the program starts.
  const int sw = screen->width_in_pixels, sh = screen->height_in_pixels;
  const std::vector<uint8_t> before = Pixels(c, screen->root, 0, 0, sw, sh);
  const size_t bytesPerPixel = before.size() / (size_t(sw) * sh);

  const double t0 = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(xcb_get_file_descriptor(c));
    execvp(argv[i], argv + i);
    std::perror("start_time: exec");
    _exit(127);
  }
  if (pid < 0) return 2;

  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (Now() - t0 < timeout) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const double t = Now();
      if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
        auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
        const xcb_window_t w = m->window;
        if (!m->override_redirect && (title.empty() || Title(c, w, netName, utf8) == title)) {
          std::free(e);
          const double painted = FirstFrame(c, screen->root, w, before, sw, bytesPerPixel, t0 + timeout);
          const double cpu = Stop(pid, sig);
          std::printf("%.4f %.4f %.4f\n", t - t0, painted - t0, cpu);
          std::fflush(stdout);
          xcb_disconnect(c);
          return 0;
        }
      }
      std::free(e);
    }
    if (xcb_connection_has_error(c)) break;
    if (Ended(pid)) {
      std::fprintf(stderr, "start_time: %s ended before a window showed\n", argv[i]);
      xcb_disconnect(c);
      return 1;
    }
    poll(&fd, 1, 10);
  }
  std::fprintf(stderr, "start_time: no window showed\n");
  Stop(pid, SIGKILL);
  xcb_disconnect(c);
  return 1;
}

# SPDX-License-Identifier: GPL-3.0-or-later
"""The few Xlib calls the monkey needs, through ctypes: the top-level windows in stacking order
with their titles and places, the window manager's ping, and the close request a window
manager's close button sends. Each Display connection belongs to one thread."""
import ctypes
import ctypes.util
import os
import select

_x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
_x11.XInitThreads()

Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window may vanish between listing it and asking about it; Xlib's default handler would end
# the monkey then.
_ignore_errors = _ErrorHandler(lambda display, error: 0)
_x11.XSetErrorHandler(_ignore_errors)

_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
_x11.XDefaultRootWindow.restype = Window
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XInternAtom.restype = Atom
_x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_x11.XQueryTree.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                            ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, Window, ctypes.POINTER(XWindowAttributes)]
_x11.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
    ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_x11.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(XEvent)]
_x11.XSelectInput.argtypes = [ctypes.c_void_p, Window, ctypes.c_long]
_x11.XFlush.argtypes = [ctypes.c_void_p]
_x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_x11.XPending.argtypes = [ctypes.c_void_p]
_x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
_x11.XConnectionNumber.argtypes = [ctypes.c_void_p]

CLIENT_MESSAGE = 33
IS_VIEWABLE = 2
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class TopWindow:
    """A mapped top-level window: id, title, place on the screen, override-redirect (menus)."""

    def __init__(self, wid, title, x, y, width, height, popup):
        self.wid, self.title, self.popup = wid, title, popup
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return "0x%x %r %dx%d+%d+%d%s" % (self.wid, self.title, self.width, self.height, self.x,
                                          self.y, " popup" if self.popup else "")


class Display:
    def __init__(self, name=None):
        name = name or os.environ["DISPLAY"]
        self.d = _x11.XOpenDisplay(name.encode())
        if not self.d:
            raise OSError("cannot open display %s" % name)
        self.root = _x11.XDefaultRootWindow(self.d)
        self._atoms = {}

    def close(self):
        if self.d:
            _x11.XCloseDisplay(self.d)
            self.d = None

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = _x11.XInternAtom(self.d, name.encode(), 0)
        return self._atoms[name]

    def _title(self, wid):
        for prop, kind in (("_NET_WM_NAME", "UTF8_STRING"), ("WM_NAME", None)):
            actual, fmt = Atom(), ctypes.c_int()
            count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
            req = self.atom(kind) if kind else 0  # AnyPropertyType
            ok = _x11.XGetWindowProperty(self.d, wid, self.atom(prop), 0, 1024, 0, req,
                                         ctypes.byref(actual), ctypes.byref(fmt),
                                         ctypes.byref(count), ctypes.byref(after),
                                         ctypes.byref(data))
            if ok == 0 and data.value:
                text = ctypes.string_at(data.value, count.value) if fmt.value == 8 else b""
                _x11.XFree(data)
                if text:
                    return text.decode("utf-8", "replace")
        return ""

    def top_windows(self):
        """The mapped children of the root window, bottom of the stack first."""
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not _x11.XQueryTree(self.d, self.root, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            _x11.XFree(children)
        result = []
        for wid in ids:
            attrs = XWindowAttributes()
            if not _x11.XGetWindowAttributes(self.d, wid, ctypes.byref(attrs)):
                continue
            if attrs.map_state != IS_VIEWABLE or attrs.width <= 1 or attrs.height <= 1:
                continue
            result.append(TopWindow(wid, self._title(wid), attrs.x, attrs.y, attrs.width,
                                    attrs.height, bool(attrs.override_redirect)))
        return result

    def _send_protocol(self, wid, protocol, data1=0, data3=0):
        event = XEvent()
        event.client.type = CLIENT_MESSAGE
        event.client.window = wid
        event.client.message_type = self.atom("WM_PROTOCOLS")
        event.client.format = 32
        event.client.data[0] = self.atom(protocol)
        event.client.data[1] = data1
        event.client.data[2] = wid
        event.client.data[3] = data3
        _x11.XSendEvent(self.d, wid, 0, 0, ctypes.byref(event))
        _x11.XFlush(self.d)

    def close_window(self, wid):
        """What a window manager's close button sends (WM_DELETE_WINDOW)."""
        self._send_protocol(wid, "WM_DELETE_WINDOW")

    def listen_for_pings(self):
        # A client answers a ping by sending it back to the root window, with the structure or
        # substructure notify mask (toolkits differ) and SubstructureRedirect; selecting the two
        # notify masks (not Redirect, which would make us the window manager) receives it.
        _x11.XSelectInput(self.d, self.root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
        _x11.XSync(self.d, 0)

    def ping(self, wid, serial):
        self._send_protocol(wid, "_NET_WM_PING", data1=0, data3=serial)

    def ping_answers(self, timeout):
        """Serials of the ping answers that arrive within timeout seconds (maybe none)."""
        answers = []
        fd = _x11.XConnectionNumber(self.d)
        if not _x11.XPending(self.d):
            select.select([fd], [], [], timeout)
        event = XEvent()
        while _x11.XPending(self.d):
            _x11.XNextEvent(self.d, ctypes.byref(event))
            c = event.client
            if (event.type == CLIENT_MESSAGE and c.message_type == self.atom("WM_PROTOCOLS")
                    and c.data[0] == self.atom("_NET_WM_PING") and c.window == self.root):
                answers.append(c.data[3])
        return answers

#!/usr/bin/env python3
"""The desktop's services as a hostile desktop runs them, for the tests.

    hostile_desktop.py MODE unix:PATH | tcp [TARGET]

Listens, prints "ready ADDRESS" (the address as the desktop would name it)
on its own line, then serves every connection in MODE until it is ended:

  bus-flood        a message bus that signs the client in, says hello back,
                   then floods it with signals
  bus-hello-only   signs in and says hello back, then says nothing
  bus-first-only   a bus that answers its first connection (every call with
                   an error) and never says a word on the others
  silent           takes the connection and never says anything
  x-first-only     an X display that relays its first connection to the X
                   server at TARGET (its socket) and never answers the others
  x-full           an X server with no free client slot: every connection is
                   turned down as such a server does
  not-wayland      greets like a service that is not a compositor
  refuse           closes every connection as soon as it is made
"""
import os
import socket
import struct
import sys
import threading


def align(data, boundary):
    return data + b"\0" * (-len(data) % boundary)


def marshal(data, signature, value):
    """Appends one value of a basic type, aligned from the message's start."""
    if signature in "os":
        encoded = value.encode()
        return align(data, 4) + struct.pack("<I", len(encoded)) + encoded + b"\0"
    if signature == "g":
        return data + bytes([len(value)]) + value.encode() + b"\0"
    if signature == "u":
        return align(data, 4) + struct.pack("<I", value)
    raise ValueError(signature)


def message(kind, serial, fields, body_signature="", body=()):
    """A little-endian message: fields are (code, signature, value)."""
    payload = b""
    for signature, value in zip(body_signature, body):
        payload = marshal(payload, signature, value)
    if body_signature:
        fields = fields + [(8, "g", body_signature)]
    data = b"l" + bytes([kind, 0, 1]) + struct.pack("<III", len(payload), serial, 0)
    for code, signature, value in fields:
        # Each field is a struct, 8-aligned, of its code and a variant.
        data = align(data, 8) + bytes([code, len(signature)]) + signature.encode() + b"\0"
        data = marshal(data, signature, value)
    data = data[:12] + struct.pack("<I", len(data) - 16) + data[16:]
    return align(data, 8) + payload


def read_exactly(connection, count):
    data = b""
    while len(data) < count:
        chunk = connection.recv(count - len(data))
        if not chunk:
            raise ConnectionError
        data += chunk
    return data


def sign_in(connection):
    """The text part of the handshake, up to BEGIN."""
    buffered = b""
    while True:
        while b"\r\n" not in buffered:
            chunk = connection.recv(4096)
            if not chunk:
                raise ConnectionError
            buffered += chunk
        line, buffered = buffered.split(b"\r\n", 1)
        line = line.lstrip(b"\0")
        if line.startswith(b"AUTH EXTERNAL") or line.startswith(b"AUTH ANONYMOUS"):
            connection.sendall(b"OK " + b"0123456789abcdef" * 2 + b"\r\n")
        elif line.startswith(b"AUTH"):
            connection.sendall(b"REJECTED EXTERNAL\r\n")
        elif line.startswith(b"NEGOTIATE_UNIX_FD"):
            connection.sendall(b"AGREE_UNIX_FD\r\n")
        elif line.startswith(b"BEGIN"):
            return buffered
        else:
            connection.sendall(b"ERROR\r\n")


def next_message(connection, buffered):
    """(kind, flags, serial, rest of the buffer) of the client's next message."""
    while len(buffered) < 16:
        chunk = connection.recv(4096)
        if not chunk:
            raise ConnectionError
        buffered += chunk
    order = "<" if buffered[0:1] == b"l" else ">"
    kind, flags = buffered[1], buffered[2]
    body_length, serial, fields_length = struct.unpack(order + "III", buffered[4:16])
    total = 16 + fields_length + (-fields_length % 8) + body_length
    if len(buffered) < total:
        buffered += read_exactly(connection, total - len(buffered))
    return kind, flags, serial, buffered[total:]


def hello_back(connection, buffered):
    _, _, serial, buffered = next_message(connection, buffered)
    connection.sendall(message(2, 1, [(5, "u", serial), (6, "s", ":1.1"), (7, "s", "org.freedesktop.DBus")], "s", [":1.1"]))
    return buffered


def bus(mode, connection, first):
    buffered = sign_in(connection)
    buffered = hello_back(connection, buffered)
    if mode == "bus-flood":
        serial = 2
        while True:
            connection.sendall(message(4, serial, [(1, "o", "/flood"), (2, "s", "org.quenby.Flood"), (3, "s", "Tick")]))
            serial = serial % 0xFFFFFFF0 + 1
    if mode == "bus-first-only":
        serial = 2
        while True:
            kind, flags, asked, buffered = next_message(connection, buffered)
            if kind == 1 and not flags & 1:
                error = "org.freedesktop.DBus.Error.UnknownMethod"
                connection.sendall(message(3, serial, [(4, "s", error), (5, "u", asked), (6, "s", ":1.1")]))
                serial += 1
    hold(connection)


def hold(connection):
    while connection.recv(4096):
        pass


def relay(source, sink):
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def x_first_only(connection, first, target):
    if not first:
        hold(connection)
        return
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(target)
    threading.Thread(target=relay, args=(server, connection), daemon=True).start()
    relay(connection, server)


def x_full(connection):
    request = read_exactly(connection, 12)
    order = "<" if request[0:1] == b"l" else ">"
    name_length, data_length = struct.unpack(order + "HH", request[6:10])
    read_exactly(connection, name_length + (-name_length % 4) + data_length + (-data_length % 4))
    reason = align(b"Maximum number of clients reached", 4)
    connection.sendall(bytes([0, 33]) + struct.pack(order + "HHH", 11, 0, len(reason) // 4) + reason)
    hold(connection)


def serve(mode, connection, first, target):
    try:
        if mode.startswith("bus-"):
            bus(mode, connection, first)
        elif mode == "x-first-only":
            x_first_only(connection, first, target)
        elif mode == "x-full":
            x_full(connection)
        elif mode == "refuse":
            connection.close()
        elif mode == "not-wayland":
            connection.sendall(b"SSH-2.0-OpenSSH_9.2p1\r\n")
            hold(connection)
        else:
            hold(connection)
    except (OSError, ConnectionError):
        pass


def main():
    mode, where = sys.argv[1], sys.argv[2]
    target = sys.argv[3] if len(sys.argv) > 3 else None
    if where == "tcp":
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.bind(("127.0.0.1", 0))
        address = "tcp:host=127.0.0.1,port=%d" % listener.getsockname()[1]
    else:
        path = where[len("unix:"):]
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind(path)
        address = "unix:path=" + path
    listener.listen(64)
    print("ready " + address, flush=True)
    first = True
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve, args=(mode, connection, first, target), daemon=True).start()
        first = False


if __name__ == "__main__":
    main()

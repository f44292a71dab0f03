import random
import struct
import unittest
import zlib

from pictures import chunk, read_chunks, unfiltered

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def predicted(kind, left, up, corner):
    if kind == 1:
        return left
    if kind == 2:
        return up
    if kind == 3:
        return (left + up) // 2
    if kind == 4:
        guess = left + up - corner
        return min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))[2]
    return 0


def filtered_png(rows, samples, colour):
    """A PNG whose rows take the filters in turn, with a second chunk of data and one after it."""
    data = b""
    previous = bytes(len(rows[0]))
    for y, row in enumerate(rows):
        kind = y % 5
        out = bytearray([kind])
        for i, value in enumerate(row):
            left, corner = (row[i - samples], previous[i - samples]) if i >= samples else (0, 0)
            out.append((value - predicted(kind, left, previous[i], corner)) & 255)
        data += out
        previous = row
    packed = zlib.compress(data)
    header = struct.pack(">IIBBBBB", len(rows[0]) // samples, len(rows), 8, colour, 0, 0, 0)
    return (
        SIGNATURE
        + chunk(b"IHDR", header)
        + chunk(b"IDAT", packed[:10])
        + chunk(b"IDAT", packed[10:])
        + chunk(b"tEXt", b"note\0kept")
        + chunk(b"IEND", b"")
    )


class UnfilteredTest(unittest.TestCase):
    def test_every_filter_is_undone_and_the_other_chunks_are_kept(self):
        generator = random.Random(7)
        for colour, samples in ((2, 3), (6, 4)):
            with self.subTest(colour=colour):
                # Random bytes reach every branch of the fifth filter; a flat run repeats the left neighbour.
                rows = [bytes(generator.randrange(256) for _ in range(9 * samples)) for _ in range(60)]
                rows.append(bytes(9 * samples))
                png = unfiltered(filtered_png(rows, samples, colour))

                chunks = list(read_chunks(png))
                self.assertEqual([kind for kind, _ in chunks], [b"IHDR", b"IDAT", b"tEXt", b"IEND"])
                self.assertEqual(zlib.decompress(chunks[1][1]), b"".join(b"\0" + row for row in rows))
                self.assertEqual(png[: 8 + 25], (SIGNATURE + chunk(b"IHDR", chunks[0][1])))

    def test_a_kind_it_cannot_rewrite_is_left_as_it_is(self):
        header = struct.pack(">IIBBBBB", 1, 1, 16, 2, 0, 0, 0)
        png = SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(7))) + chunk(b"IEND", b"")
        self.assertEqual(unfiltered(png), png)


if __name__ == "__main__":
    unittest.main()

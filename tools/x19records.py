"""Intel HEX records as this device's compiler output writes them.

Its checksum is the one's complement of the record's byte sum (the bytes of a
record, checksum included, sum to 0xFF), where standard Intel HEX (objcopy,
srec_cat) makes them sum to 0x00. S-records already use the one's complement.
Shared by the scripts that write examples, fixtures and benchmark inputs:

    sys.path.insert(0, os.path.join(PROJECT, "tools"))
    import x19records
    x19records.this_format(":0100000041BE")    # ":0100000041BD"
    x19records.record(0x00, 0x0000, b"A")      # ":0100000041BD"
"""


def checksum(fields):
    """This format's checksum of a record's bytes (count, address, type, data)."""
    return (0xFF - sum(fields)) & 0xFF


def this_format(line):
    """A standard Intel HEX record line (no line end) with this format's checksum;
    any other line (an S-record, a section header) as it is."""
    if not line.startswith(":"):
        return line
    return line[:-2] + "%02X" % checksum(bytes.fromhex(line[1:-2]))


def record(rtype, offset, data=b""):
    """One record line (no line end) with this format's checksum."""
    fields = bytes([len(data), offset >> 8, offset & 0xFF, rtype]) + bytes(data)
    return ":" + fields.hex().upper() + "%02X" % checksum(fields)


def records(patches):
    """Data records of at most 16 bytes for (address, bytes) patches, with an
    extended segment record wherever a 64 KiB block begins."""
    out = []
    segment = None
    for address, data in patches:
        for i in range(0, len(data), 16):
            at = address + i
            if at >> 16 != segment:
                segment = at >> 16
                out.append(record(0x02, 0, bytes([(segment << 12) >> 8, 0])))
            out.append(record(0x00, at & 0xFFFF, data[i:i + 16]))
    return out

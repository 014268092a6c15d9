"""workbook.py FILE: prints each row of a workbook, every cell as its type and its value."""
import sys

import openpyxl

sys.stdout.reconfigure(encoding="utf-8")
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows():
    print(" | ".join("" if cell.value is None else f"{cell.data_type}:{cell.value}" for cell in row))

"""The six record file managers as a script talks to them: the data file,
a record line for a key, and what is typed for each operation of the menu
(2 search, 3 modify, 4 delete, 5 add), each followed by N at the question
whether to go again. Used by tests/record_faults.py and tools/benchmark.

What is typed is ASCII, so it means the same under any locale; data files
are Windows-1252.
"""


class Manager:
    """One manager. `line(key, i)` is the i-th record of a data file with
    `key` as its key (without the line end); `keep` are the answers of a
    modify, after the new key, that keep every other field; `add` are the
    answers of an add after its key, and `added` the fields that add stores
    after the key; `new_key` is a valid key for a modify to set."""

    def __init__(self, name, data_file, numeric, line, keep, add, added, new_key):
        self.name, self.data_file, self.numeric, self.line = name, data_file, numeric, line
        self.keep, self.add, self.added, self.new_key = keep, add, added, new_key

    def lines(self, keys):
        """The records of a data file with these keys, in order, each with
        its line end."""
        return [self.line(key, i) + "\n" for i, key in enumerate(keys)]

    def file(self, keys):
        """The bytes of a data file with these keys."""
        return "".join(self.lines(keys)).encode("cp1252")

    def search_input(self, key):
        return typed(["2", key])

    def delete_input(self, key):
        return typed(["4", key])

    def modify_input(self, key, new_key=None):
        """A modify of the records of `key` that sets their key to `new_key`
        (the manager's own `new_key` when None) and keeps every other field."""
        return typed(["3", key, self.new_key if new_key is None else new_key] + self.keep)

    def add_input(self, key):
        return typed(["5", key] + self.add)

    def added_line(self, key):
        """The line that the add answers store for `key`."""
        return f"{key} {self.added}\n"

    def with_key(self, line, key):
        """`line` with its key replaced by `key`, as a modify stores it."""
        return " ".join([str(key)] + line.split(" ")[1:])


def typed(answers):
    """What is typed: each answer on a line, then N at the repeat question."""
    return "".join(f"{answer}\n" for answer in answers + ["N"]).encode()


def student_line(key, i):
    promedio = (i % 51) / 10
    valoracion = ("Insuficiente" if promedio < 3 else "Aceptable" if promedio < 4
                  else "Sobresaliente" if promedio <= 4.5 else "Excelente")
    return f"{key} Nombre{i % 97} Apellido{i % 89} {18 + i % 40} Carrera{i % 13} {1 + i % 10} {promedio:g} {valoracion}"


def investor_line(key, i):
    total = 100 + i % 900
    shares = [total // 2, total // 4, total // 8]
    return " ".join([f"{key} Nombre{i % 97} Ciudad{i % 31} {20 + i % 60} {total}"] +
                    [str(s) for s in shares] + [str(total - sum(shares))])


def budget_line(key, i):
    income, expense = (1000 + i % 500, 900 + i % 300), (1100 + i % 700, 950 + i % 200)
    return f"{key} {income[0]} {income[1]} {income[0] - income[1]} {expense[0]} {expense[1]} {expense[0] - expense[1]}"


def production_line(key, i):
    return f"{key} Articulo{i % 41} {i % 40} {i % 30} {i % 20} {100 - i % 40 - i % 30 - i % 20}"


def sales_line(key, i):
    units, price = 1 + i % 10, 100 + i % 900
    return f"{key} Producto{i % 53} {10 + i % 90} {units} {price} {units * price}"


def dealer_line(key, i):
    return f"{key} Marca{i % 23} Clase{i % 7} {1950 + i % 70} Color{i % 11} {800 + i % 9000} {1000000 + i}"


MANAGERS = [
    Manager("student_file", "estudiante.txt", True, student_line, ["f", "f", "0", "f", "0", "0"],
            ["Ana", "Perez", "20", "Sistemas", "3", "4.5"], "Ana Perez 20 Sistemas 3 4.5 Sobresaliente", 5),
    Manager("dealer_file", "concesionario.txt", False, dealer_line, ["f", "f", "0", "f", "0", "0"],
            ["Mazda", "Sedan", "2020", "Rojo", "1500", "30000000"], "Mazda Sedan 2020 Rojo 1500 30000000",
            "NUEVA1"),
    Manager("investor_file", "invierte.txt", True, investor_line, ["f", "f", "0", "0", "0", "0", "0"],
            ["Ana", "Cali", "30", "100", "50", "30", "20"], "Ana Cali 30 100 50 30 20 0", 9999),
    Manager("budget_file", "presupuesto.txt", False, budget_line, ["0", "0", "0", "0"],
            ["500", "300", "450", "470"], "500 300 200 450 470 -20", "NUEVO1"),
    Manager("production_file", "produce.txt", False, production_line, ["f", "0", "0", "0"],
            ["Mesa", "40", "30", "20"], "Mesa 40 30 20 10", "NUEVO1"),
    Manager("sales_file", "ventas.txt", False, sales_line, ["f", "0", "0", "0"],
            ["Lapiz", "10", "4", "250"], "Lapiz 10 4 250 1000", "NUEVO1"),
]

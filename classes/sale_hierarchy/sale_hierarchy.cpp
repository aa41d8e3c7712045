/*
 * Each cycle shows the title, reads the customer's data once, and branches on the payment
 * modality. Both branches ask for their own amounts on a fresh screen, then clear again and print
 * the basic data followed by the block of the modality. The customer's data travels in a
 * DatosVenta, from which a Venta and then an Efectivo or a Tarjeta are filled. Nothing is kept
 * from one sale to the next.
 */
#include "sale_hierarchy.hpp"

#include "class_frame.hpp"
#include "console.hpp"
#include "efectivo.hpp"
#include "tarjeta.hpp"
#include "venta.hpp"

#include <iostream>
#include <string>

using namespace class_frame;

namespace {

// The customer's data, common to both modalities.
struct DatosVenta {
    int ce = 0;
    std::string no;
    int cel = 0;
    std::string ciu;
    int ed = 0;
    std::string act;
};

DatosVenta readCustomer()
{
    DatosVenta d;
    d.ce = readInRange("\n\tIngrese cuatro últimos dígitos de la cédula: ", 1000, 9999,
                       "\n\tError. Ingrese cuatro últimos dígitos de la cédula: ");
    d.no = readText("\n\tDigite el nombre: ");
    d.cel = readInRange("\n\tIngrese últimos cinco dígitos del celular: ", 10000, 99999,
                        "\n\tError. Ingrese últimos cinco dígitos del celular: ");
    d.ciu = readText("\n\tDigite la ciudad: ");
    d.ed = readInRange("\n\tIngrese la edad: ", 1, 150, "\n\tError. Ingrese la edad: ");
    d.act = readText("\n\tDigite la actividad: ");
    return d;
}

// Uses a temporary Venta just to print the block common to both modalities; the derived object is
// filled with the same data afterwards for its own block.
void showBasicData(const DatosVenta& d, const std::string& mov)
{
    Venta Ven;
    Ven.setData(d.ce, d.no, d.cel, d.ciu, d.ed, d.act, mov);
    Ven.showData();
}

void processCash(const DatosVenta& d)
{
    showTitle();
    const std::string mov = "Efectivo";
    const int to = readPositive<int>("\n\tDigite el total de venta: ", "\n\tError. Digite el total de venta: ");
    const int de = cashDiscount(to);
    // Taken from the truncated discount, so discount and payment always add up to the total:
    // 999999 gives 49999 and 950000.
    const int vp = to - de;
    // The second call clears the questions away so that the result stands alone under the title.
    showTitle();
    showBasicData(d, mov);
    Efectivo Efe;
    Efe.setData(d.ce, d.no, d.cel, d.ciu, d.ed, d.act, mov, to, de, vp);
    Efe.showData();
}

void processCard(const DatosVenta& d)
{
    showTitle();
    const std::string mov = "Tarjeta";
    const int vt = readPositive<int>("\n\tDigite el valor de venta: ", "\n\tError. Digite el valor de venta: ");
    const int nc = readPositive<int>("\n\tIngrese el número de cuotas: ", "\n\tError. Ingrese el número de cuotas: ");
    showTitle();
    showBasicData(d, mov);
    Tarjeta Tar;
    Tar.setData(d.ce, d.no, d.cel, d.ciu, d.ed, d.act, mov, vt, nc);
    Tar.showData();
}

} // namespace

int cashDiscount(int to)
{
    // The rate applies to the whole total, not just to the part above the limit: 1000000 gets
    // 100000 off, while 999999 gets 49999.
    const double rate = to < 1000000 ? 0.05 : 0.1;
    return static_cast<int>(static_cast<double>(to) * rate);
}

void showTitle()
{
    showTitleLines("\n\tPrograma que procesa la clase Venta aplicando herencia", 54);
}

void processSale()
{
    std::cout << "\n\tDatos del objeto de la clase venta " << std::endl << hyphenLine(34);
    const DatosVenta datos = readCustomer();
    const int omve = readInRange("\n\tDigite el número de la modalidad de venta: 1.Efectivo 2.Tarjeta ", 1, 2,
                                 "\n\tError. Digite el número de la modalidad de venta: 1.Efectivo 2.Tarjeta ");
    // The read is limited to 1 and 2, so the other branch means card.
    if (omve == 1) {
        processCash(datos);
    } else {
        processCard(datos);
    }
}

int runSaleHierarchy()
{
    return runTitledCycle(showTitle, processSale, "\n\tDesea procesar otra venta S o N: ");
}

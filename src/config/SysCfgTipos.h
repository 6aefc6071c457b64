#pragma once
// Lines of business of a company (stored as ordinals).

// Lines of business of a company.
enum TEmpresaRamoAtividade : int {
    EmpRmAtv_Varejo = 0,
    EmpRmAtv_Atacado = 1,
    EmpRmAtv_Industria = 2,
    EmpRmAtv_PrestadorServico = 3,
    EmpRmAtv_Importador = 4,
    EmpRmAtv_Exportador = 5,
    EmpRmAtv_DepositoFechado = 6,
};

-- Seed data of the tax engine for a new database: CFOP codes, ICMS CSTs with
-- origin, IPI framework codes, the states with their internal rates and the
-- interstate matrix, FCP groups, a sale and an import order type, and the
-- 2026 rates of the tax reform. Rates are dated rows; review them at every
-- release.

-- CFOP codes of the sale, transfer, return, shipment and purchase operations
-- the order types use (Ajuste SINIEF 07/2001). The id is the code itself.
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1101, '1101', 'Compra para industrialização ou produção rural');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1102, '1102', 'Compra para comercialização');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1201, '1201', 'Devolução de venda de produção do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1202, '1202', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1403, '1403', 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1411, '1411', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1556, '1556', 'Compra de material para uso ou consumo');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1949, '1949', 'Outra entrada de mercadoria ou prestação de serviço não especificada');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2101, '2101', 'Compra para industrialização ou produção rural');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2102, '2102', 'Compra para comercialização');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2201, '2201', 'Devolução de venda de produção do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2202, '2202', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2403, '2403', 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2411, '2411', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2556, '2556', 'Compra de material para uso ou consumo');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2949, '2949', 'Outra entrada de mercadoria ou prestação de serviço não especificada');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3101, '3101', 'Compra para industrialização ou produção rural');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3102, '3102', 'Compra para comercialização');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3949, '3949', 'Outra entrada de mercadoria ou prestação de serviço não especificado');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5101, '5101', 'Venda de produção do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5102, '5102', 'Venda de mercadoria adquirida ou recebida de terceiros');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5103, '5103', 'Venda de produção do estabelecimento, efetuada fora do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5104, '5104', 'Venda de mercadoria adquirida ou recebida de terceiros, efetuada fora do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5151, '5151', 'Transferência de produção do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5152, '5152', 'Transferência de mercadoria adquirida ou recebida de terceiros');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5201, '5201', 'Devolução de compra para industrialização ou produção rural');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5202, '5202', 'Devolução de compra para comercialização');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5401, '5401', 'Venda de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária, na condição de contribuinte substituto');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5402, '5402', 'Venda de produção do estabelecimento de produto sujeito ao regime de substituição tributária, em operação entre contribuintes substitutos do mesmo produto');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5403, '5403', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituto');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5405, '5405', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituído');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5409, '5409', 'Transferência de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5411, '5411', 'Devolução de compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5910, '5910', 'Remessa em bonificação, doação ou brinde');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5911, '5911', 'Remessa de amostra grátis');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5915, '5915', 'Remessa de mercadoria ou bem para conserto ou reparo');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5917, '5917', 'Remessa de mercadoria em consignação mercantil ou industrial');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5933, '5933', 'Prestação de serviço tributado pelo ISSQN');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5949, '5949', 'Outra saída de mercadoria ou prestação de serviço não especificado');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6101, '6101', 'Venda de produção do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6102, '6102', 'Venda de mercadoria adquirida ou recebida de terceiros');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6107, '6107', 'Venda de produção do estabelecimento, destinada a não contribuinte');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6108, '6108', 'Venda de mercadoria adquirida ou recebida de terceiros, destinada a não contribuinte');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6151, '6151', 'Transferência de produção do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6152, '6152', 'Transferência de mercadoria adquirida ou recebida de terceiros');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6201, '6201', 'Devolução de compra para industrialização ou produção rural');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6202, '6202', 'Devolução de compra para comercialização');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6401, '6401', 'Venda de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária, na condição de contribuinte substituto');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6403, '6403', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituto');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6404, '6404', 'Venda de mercadoria sujeita ao regime de substituição tributária, cujo imposto já tenha sido retido anteriormente');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6409, '6409', 'Transferência de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6411, '6411', 'Devolução de compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6910, '6910', 'Remessa em bonificação, doação ou brinde');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6911, '6911', 'Remessa de amostra grátis');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6915, '6915', 'Remessa de mercadoria ou bem para conserto ou reparo');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6917, '6917', 'Remessa de mercadoria em consignação mercantil ou industrial');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6933, '6933', 'Prestação de serviço tributado pelo ISSQN');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6949, '6949', 'Outra saída de mercadoria ou prestação de serviço não especificado');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7101, '7101', 'Venda de produção do estabelecimento');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7102, '7102', 'Venda de mercadoria adquirida ou recebida de terceiros');
INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7949, '7949', 'Outra saída de mercadoria ou prestação de serviço não especificado');

-- ICMS CST with the origin digit of the goods (0 to 8).
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE VARIABLE ORIGEM INTEGER;
DECLARE VARIABLE CST VARCHAR(2);
DECLARE VARIABLE DESCRICAO VARCHAR(200);
BEGIN
  ORIGEM = 0;
  WHILE (ORIGEM <= 8) DO
  BEGIN
    FOR SELECT CST, DESCRICAO FROM (
          SELECT '00' AS CST, 'Tributada integralmente' AS DESCRICAO FROM RDB$DATABASE
          UNION ALL SELECT '10', 'Tributada e com cobrança do ICMS por substituição tributária' FROM RDB$DATABASE
          UNION ALL SELECT '20', 'Com redução de base de cálculo' FROM RDB$DATABASE
          UNION ALL SELECT '30', 'Isenta ou não tributada e com cobrança do ICMS por substituição tributária' FROM RDB$DATABASE
          UNION ALL SELECT '40', 'Isenta' FROM RDB$DATABASE
          UNION ALL SELECT '41', 'Não tributada' FROM RDB$DATABASE
          UNION ALL SELECT '50', 'Suspensão' FROM RDB$DATABASE
          UNION ALL SELECT '51', 'Diferimento' FROM RDB$DATABASE
          UNION ALL SELECT '60', 'ICMS cobrado anteriormente por substituição tributária' FROM RDB$DATABASE
          UNION ALL SELECT '61', 'Tributação monofásica sobre combustíveis cobrada anteriormente' FROM RDB$DATABASE
          UNION ALL SELECT '70', 'Com redução de base de cálculo e cobrança do ICMS por substituição tributária' FROM RDB$DATABASE
          UNION ALL SELECT '90', 'Outras' FROM RDB$DATABASE)
        INTO :CST, :DESCRICAO DO
      INSERT INTO SITUACAO_TRIB (ID, CODIGO, DESCRICAO)
      VALUES (1000 + :ORIGEM * 100 + CAST(:CST AS INTEGER), :ORIGEM || :CST, :DESCRICAO);
    ORIGEM = ORIGEM + 1;
  END
END^
SET TERM ; ^

-- IPI framework codes (cEnq). 999 keeps the id new product rows default to.
INSERT INTO CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) VALUES (1, '001', 0, 'Livros, jornais, periódicos e o papel destinado à sua impressão - Art. 18 Inciso I do Decreto 7.212/2010');
INSERT INTO CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) VALUES (2, '002', 0, 'Produtos industrializados destinados ao exterior - Art. 18 Inciso II do Decreto 7.212/2010');
INSERT INTO CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) VALUES (3, '003', 0, 'Ouro, definido em lei como ativo financeiro ou instrumento cambial - Art. 18 Inciso III do Decreto 7.212/2010');
INSERT INTO CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) VALUES (4, '004', 0, 'Energia elétrica, derivados de petróleo, combustíveis e minerais do País - Art. 18 Inciso IV do Decreto 7.212/2010');
INSERT INTO CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) VALUES (126, '999', 4, 'Tributação normal IPI; Outros');
ALTER SEQUENCE GEN_CODIGO_ENQUADRAMENTO_IPI_ID RESTART WITH 126;

-- States: IBGE code and region; EX stands for abroad.
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('AC', 12, 'N');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('AL', 27, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('AM', 13, 'N');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('AP', 16, 'N');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('BA', 29, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('CE', 23, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('DF', 53, 'CO');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('ES', 32, 'SE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('GO', 52, 'CO');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('MA', 21, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('MG', 31, 'SE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('MS', 50, 'CO');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('MT', 51, 'CO');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('PA', 15, 'N');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('PB', 25, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('PE', 26, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('PI', 22, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('PR', 41, 'S');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('RJ', 33, 'SE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('RN', 24, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('RO', 11, 'N');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('RR', 14, 'N');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('RS', 43, 'S');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('SC', 42, 'S');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('SE', 28, 'NE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('SP', 35, 'SE');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('TO', 17, 'N');
INSERT INTO FIS_UF (UF, CODIGO_IBGE, REGIAO) VALUES ('EX', 99, 'EX');

-- Modal internal ICMS rates (general FCP where the state charges one on
-- every operation), as in force in mid-2025.
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'AC', 19, 0, DATE '2023-04-01', 'RICMS/AC (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'AL', 19, 0, DATE '2023-04-01', 'RICMS/AL (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'AM', 20, 0, DATE '2023-03-29', 'RICMS/AM (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'AP', 18, 0, DATE '2016-01-01', 'RICMS/AP (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'BA', 20.5, 0, DATE '2024-02-07', 'Lei 14.629/2023');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'CE', 20, 0, DATE '2024-01-01', 'RICMS/CE (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'DF', 20, 0, DATE '2024-01-21', 'Lei 7.326/2023');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'ES', 17, 0, DATE '2000-01-01', 'Lei 7.000/2001');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'GO', 19, 0, DATE '2024-04-01', 'Lei 22.460/2023');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'MA', 23, 0, DATE '2025-02-23', 'Lei 12.426/2024');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'MG', 18, 0, DATE '2000-01-01', 'Lei 6.763/1975');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'MS', 17, 0, DATE '2000-01-01', 'Lei 1.810/1997');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'MT', 17, 0, DATE '2000-01-01', 'Lei 7.098/1998');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'PA', 19, 0, DATE '2023-03-16', 'RICMS/PA (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'PB', 20, 0, DATE '2024-01-01', 'Lei 12.788/2023');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'PE', 20.5, 0, DATE '2024-01-01', 'RICMS/PE (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'PI', 22.5, 0, DATE '2025-04-01', 'Lei 8.558/2024');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'PR', 19.5, 0, DATE '2024-03-12', 'RICMS/PR (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'RJ', 20, 2, DATE '2024-03-20', 'Lei 10.253/2023; FECP Lei 4.056/2002');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'RN', 20, 0, DATE '2025-03-20', 'Lei 11.999/2024');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'RO', 19.5, 0, DATE '2024-01-12', 'RICMS/RO (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'RR', 20, 0, DATE '2023-03-30', 'RICMS/RR (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'RS', 17, 0, DATE '2000-01-01', 'Lei 8.820/1989');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'SC', 17, 0, DATE '2000-01-01', 'Lei 10.297/1996');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'SE', 19, 0, DATE '2023-04-01', 'RICMS/SE (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'SP', 18, 0, DATE '2000-01-01', 'Lei 6.374/1989');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'TO', 20, 0, DATE '2023-04-01', 'RICMS/TO (a verificar)');
INSERT INTO FIS_ALIQ_INTERNA_UF (ID, UF, ALIQUOTA, FCP_PERCENTUAL, DATA_INI, LEI) VALUES (NEXT VALUE FOR GEN_FIS_ALIQ_INTERNA_UF_ID, 'EX', 0, 0, DATE '2000-01-01', 'Exportação: não incidência (LC 87/96 art. 3 II)');

-- Interstate rates (Res. SF 22/1989): 7 % from the South and Southeast,
-- except ES, to the North, Northeast, Centre-West and ES; 12 % otherwise.
-- The diagonal holds each state's modal internal rate.
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE VARIABLE ORIGEM CHAR(2);
DECLARE VARIABLE DESTINO CHAR(2);
DECLARE VARIABLE ALIQUOTA NUMERIC(18, 4);
BEGIN
  FOR SELECT O.UF, D.UF FROM FIS_UF O CROSS JOIN FIS_UF D
       WHERE O.UF <> 'EX' AND D.UF <> 'EX'
      INTO :ORIGEM, :DESTINO DO
  BEGIN
    IF (ORIGEM = DESTINO) THEN
      SELECT FIRST 1 A.ALIQUOTA FROM FIS_ALIQ_INTERNA_UF A
       WHERE A.UF = :ORIGEM ORDER BY A.DATA_INI DESC INTO :ALIQUOTA;
    ELSE IF (ORIGEM IN ('SP', 'RJ', 'MG', 'PR', 'SC', 'RS')
             AND DESTINO NOT IN ('SP', 'RJ', 'MG', 'PR', 'SC', 'RS')) THEN
      ALIQUOTA = 7;
    ELSE
      ALIQUOTA = 12;
    INSERT INTO SYS_ICMS_INTERESTADUAL (UF_ORIGEM, UF_DESTINO, ICMS_ALIQUOTA)
    VALUES (:ORIGEM, :DESTINO, :ALIQUOTA);
  END
END^
SET TERM ; ^

-- FCP groups: none, and the general RJ fund. Product-specific FCP rates are
-- entered by the user from the state tables.
INSERT INTO FCP (ID, DESCRICAO) VALUES (1, 'Sem FCP');
INSERT INTO FCP (ID, DESCRICAO) VALUES (2, 'FCP geral RJ');
INSERT INTO FCP_UF (ID, FK_FCP, UF, FCP_PERCENTUAL)
  SELECT NEXT VALUE FOR GEN_FCP_UF_ID, 1, UF, 0 FROM FIS_UF WHERE UF <> 'EX';
INSERT INTO FCP_UF (ID, FK_FCP, UF, FCP_PERCENTUAL) VALUES (NEXT VALUE FOR GEN_FCP_UF_ID, 2, 'RJ', 2);
ALTER SEQUENCE GEN_FCP_ID RESTART WITH 2;

-- General parameters.
INSERT INTO PARAMETROS (ID, BUILD_BD, CALCULA_IPI_PESSOA_FISICA, VENDA_PEDIDO_ST_CALCULA, UTILIZA_PAUTA_FISCAL)
VALUES (1, 116001, 'N', 'S', 'N');

-- Order types: a sale and an import, with the CFOPs of each situation.
INSERT INTO TIPO_PEDIDO (ID, DESCRICAO, TIPO, CALCULA_ICMS, CALCULA_IPI, CALCULA_ICMS_SUBS_TRIB, REMESSA_CALCULA_ST,
    PIS_CST, PIS_ALIQUOTA, COFINS_CST, COFINS_ALIQUOTA, IPI_CST,
    FK_CFOP_ESTADUAL, FK_CFOP_INTERESTADUAL, FK_CFOP_INTERESTADUAL_NC, FK_CFOP_EXTERIOR,
    FK_CFOP_IND_ESTADUAL, FK_CFOP_IND_INTERESTADUAL, FK_CFOP_IND_INTERESTADUAL_NC, FK_CFOP_IND_EXTERIOR,
    FK_CFOP_ESTADUAL_SUB_TRIB, FK_CFOP_IND_ESTADUAL_ST, FK_CFOP_INTERESTADUAL_SUB_TRIB, FK_CFOP_IND_INTERESTADUAL_ST,
    FK_CFOP_INTERESTADUAL_SUBTRIBNC, FK_CFOP_ESTADUAL_SUB_TRIB_RA, FK_CFOP_INTERESTADUAL_SUBTRIBRA, FK_CFOP_SERVICO)
VALUES (1, 'Venda', 0, 'S', 'S', 'S', 'N',
    '01', 1.65, '01', 7.6, '53',
    5102, 6102, 6108, 7102,
    5101, 6101, 6107, 7101,
    5403, 5401, 6403, 6401,
    6108, 5405, 6404, 5933);
INSERT INTO TIPO_PEDIDO (ID, DESCRICAO, TIPO, CALCULA_ICMS, CALCULA_IPI, CALCULA_ICMS_SUBS_TRIB, REMESSA_CALCULA_ST,
    PIS_CST, PIS_ALIQUOTA, COFINS_CST, COFINS_ALIQUOTA, IPI_CST, FK_SITUACAO_TRIB_DEFAULT,
    FK_CFOP_ESTADUAL, FK_CFOP_INTERESTADUAL, FK_CFOP_INTERESTADUAL_NC, FK_CFOP_EXTERIOR,
    FK_CFOP_IND_ESTADUAL, FK_CFOP_IND_INTERESTADUAL, FK_CFOP_IND_INTERESTADUAL_NC, FK_CFOP_IND_EXTERIOR)
VALUES (2, 'Importação', 12, 'S', 'S', 'N', 'N',
    '50', 2.1, '50', 9.65, '00', 1100,
    3102, 3102, 3102, 3102,
    3101, 3101, 3101, 3101);
ALTER SEQUENCE GEN_TIPO_PEDIDO_ID RESTART WITH 2;

-- Tax reform, 2026 test year (LC 214/2025 arts. 343-346): CBS 0.9 %,
-- state IBS 0.1 %, municipal IBS 0.
INSERT INTO RTC_ALIQUOTA (ID, DATA_INI, DATA_FIM, CBS_ALIQUOTA, IBS_UF_ALIQUOTA_PADRAO, IBS_MUN_ALIQUOTA_PADRAO)
VALUES (1, DATE '2026-01-01', DATE '2026-12-31', 0.9, 0.1, 0);
ALTER SEQUENCE GEN_RTC_ALIQUOTA_ID RESTART WITH 1;

INSERT INTO RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO, DATA_INI)
VALUES (1, '000', 'Tributação integral', '000001', 'Situações tributadas integralmente pelo IBS e CBS.', DATE '2026-01-01');
ALTER SEQUENCE GEN_RTC_CLASSTRIB_ID RESTART WITH 1;

-- The CFOP table (Convênio s/nº de 1970, as consolidated by the Ajustes
-- SINIEF): every code in force of the entry groups 1 (same state), 2 (other
-- state) and 3 (abroad) and of the exit groups 5, 6 and 7, with the official
-- description. Group headings (codes ending in 00) are not codes and are left
-- out. The id is the code itself, as in the first seed; running this again
-- only refreshes the descriptions.
-- The rows run in blocks of at most 50 statements (a block allows 256
-- contexts), so the script commits a few times instead of once per row.

SET TERM ^ ;

-- Entries within the state.
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1101, '1101', 'Compra para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1102, '1102', 'Compra para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1111, '1111', 'Compra para industrialização de mercadoria recebida anteriormente em consignação industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1113, '1113', 'Compra para comercialização, de mercadoria recebida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1116, '1116', 'Compra para industrialização ou produção rural originada de encomenda para recebimento futuro') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1117, '1117', 'Compra para comercialização originada de encomenda para recebimento futuro') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1118, '1118', 'Compra de mercadoria para comercialização pelo adquirente originário, entregue pelo vendedor remetente ao destinatário, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1120, '1120', 'Compra para industrialização, em venda à ordem, já recebida do vendedor remetente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1121, '1121', 'Compra para comercialização, em venda à ordem, já recebida do vendedor remetente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1122, '1122', 'Compra para industrialização em que a mercadoria foi remetida pelo fornecedor ao industrializador sem transitar pelo estabelecimento adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1124, '1124', 'Industrialização efetuada por outra empresa') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1125, '1125', 'Industrialização efetuada por outra empresa quando a mercadoria remetida para utilização no processo de industrialização não transitou pelo estabelecimento adquirente da mercadoria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1126, '1126', 'Compra para utilização na prestação de serviço sujeita ao ICMS') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1128, '1128', 'Compra para utilização na prestação de serviço sujeita ao ISSQN') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1151, '1151', 'Transferência para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1152, '1152', 'Transferência para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1153, '1153', 'Transferência de energia elétrica para distribuição') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1154, '1154', 'Transferência para utilização na prestação de serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1201, '1201', 'Devolução de venda de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1202, '1202', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1203, '1203', 'Devolução de venda de produção do estabelecimento, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1204, '1204', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1205, '1205', 'Anulação de valor relativo à prestação de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1206, '1206', 'Anulação de valor relativo à prestação de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1207, '1207', 'Anulação de valor relativo à venda de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1208, '1208', 'Devolução de produção do estabelecimento, remetida em transferência') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1209, '1209', 'Devolução de mercadoria adquirida ou recebida de terceiros, remetida em transferência') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1251, '1251', 'Compra de energia elétrica para distribuição ou comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1252, '1252', 'Compra de energia elétrica por estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1253, '1253', 'Compra de energia elétrica por estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1254, '1254', 'Compra de energia elétrica por estabelecimento prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1255, '1255', 'Compra de energia elétrica por estabelecimento prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1256, '1256', 'Compra de energia elétrica por estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1257, '1257', 'Compra de energia elétrica para consumo por demanda contratada') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1301, '1301', 'Aquisição de serviço de comunicação para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1302, '1302', 'Aquisição de serviço de comunicação por estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1303, '1303', 'Aquisição de serviço de comunicação por estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1304, '1304', 'Aquisição de serviço de comunicação por estabelecimento de prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1305, '1305', 'Aquisição de serviço de comunicação por estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1306, '1306', 'Aquisição de serviço de comunicação por estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1351, '1351', 'Aquisição de serviço de transporte para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1352, '1352', 'Aquisição de serviço de transporte por estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1353, '1353', 'Aquisição de serviço de transporte por estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1354, '1354', 'Aquisição de serviço de transporte por estabelecimento de prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1355, '1355', 'Aquisição de serviço de transporte por estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1356, '1356', 'Aquisição de serviço de transporte por estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1360, '1360', 'Aquisição de serviço de transporte por contribuinte substituto em relação ao serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1401, '1401', 'Compra para industrialização ou produção rural em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1403, '1403', 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1406, '1406', 'Compra de bem para o ativo imobilizado cuja mercadoria está sujeita ao regime de substituição tributária') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1407, '1407', 'Compra de mercadoria para uso ou consumo cuja mercadoria está sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1408, '1408', 'Transferência para industrialização ou produção rural em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1409, '1409', 'Transferência para comercialização em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1410, '1410', 'Devolução de venda de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1411, '1411', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1414, '1414', 'Retorno de produção do estabelecimento, remetida para venda fora do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1415, '1415', 'Retorno de mercadoria adquirida ou recebida de terceiros, remetida para venda fora do estabelecimento em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1451, '1451', 'Retorno de animal do estabelecimento produtor') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1452, '1452', 'Retorno de insumo não utilizado na produção') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1501, '1501', 'Entrada de mercadoria recebida com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1503, '1503', 'Entrada decorrente de devolução de produto remetido com fim específico de exportação, de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1504, '1504', 'Entrada decorrente de devolução de mercadoria remetida com fim específico de exportação, adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1505, '1505', 'Entrada decorrente de devolução de mercadorias remetidas para formação de lote de exportação, de produtos industrializados ou produzidos pelo próprio estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1506, '1506', 'Entrada decorrente de devolução de mercadorias, adquiridas ou recebidas de terceiros, remetidas para formação de lote de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1551, '1551', 'Compra de bem para o ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1552, '1552', 'Transferência de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1553, '1553', 'Devolução de venda de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1554, '1554', 'Retorno de bem do ativo imobilizado remetido para uso fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1555, '1555', 'Entrada de bem do ativo imobilizado de terceiro, remetido para uso no estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1556, '1556', 'Compra de material para uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1557, '1557', 'Transferência de material para uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1601, '1601', 'Recebimento, por transferência, de crédito de ICMS') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1602, '1602', 'Recebimento, por transferência, de saldo credor de ICMS de outro estabelecimento da mesma empresa, para compensação de saldo devedor de ICMS') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1603, '1603', 'Ressarcimento de ICMS retido por substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1604, '1604', 'Lançamento do crédito relativo à compra de bem para o ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1605, '1605', 'Recebimento, por transferência, de saldo devedor de ICMS de outro estabelecimento da mesma empresa') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1651, '1651', 'Compra de combustível ou lubrificante para industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1652, '1652', 'Compra de combustível ou lubrificante para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1653, '1653', 'Compra de combustível ou lubrificante por consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1658, '1658', 'Transferência de combustível e lubrificante para industrialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1659, '1659', 'Transferência de combustível e lubrificante para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1660, '1660', 'Devolução de venda de combustível ou lubrificante destinado à industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1661, '1661', 'Devolução de venda de combustível ou lubrificante destinado à comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1662, '1662', 'Devolução de venda de combustível ou lubrificante destinado a consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1663, '1663', 'Entrada de combustível ou lubrificante para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1664, '1664', 'Retorno de combustível ou lubrificante remetido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1901, '1901', 'Entrada para industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1902, '1902', 'Retorno de mercadoria remetida para industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1903, '1903', 'Entrada de mercadoria remetida para industrialização e não aplicada no referido processo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1904, '1904', 'Retorno de remessa para venda fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1905, '1905', 'Entrada de mercadoria recebida para depósito em depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1906, '1906', 'Retorno de mercadoria remetida para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1907, '1907', 'Retorno simbólico de mercadoria remetida para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1908, '1908', 'Entrada de bem por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1909, '1909', 'Retorno de bem remetido por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1910, '1910', 'Entrada de bonificação, doação ou brinde') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1911, '1911', 'Entrada de amostra grátis') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1912, '1912', 'Entrada de mercadoria ou bem recebido para demonstração ou mostruário') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1913, '1913', 'Retorno de mercadoria ou bem remetido para demonstração, mostruário ou treinamento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1914, '1914', 'Retorno de mercadoria ou bem remetido para exposição ou feira') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1915, '1915', 'Entrada de mercadoria ou bem recebido para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1916, '1916', 'Retorno de mercadoria ou bem remetido para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1917, '1917', 'Entrada de mercadoria recebida em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1918, '1918', 'Devolução de mercadoria remetida em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1919, '1919', 'Devolução simbólica de mercadoria vendida ou utilizada em processo industrial, remetida anteriormente em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1920, '1920', 'Entrada de vasilhame ou sacaria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1921, '1921', 'Retorno de vasilhame ou sacaria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1922, '1922', 'Lançamento efetuado a título de simples faturamento decorrente de compra para recebimento futuro') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1923, '1923', 'Entrada de mercadoria recebida do vendedor remetente, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1924, '1924', 'Entrada para industrialização por conta e ordem do adquirente da mercadoria, quando esta não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1925, '1925', 'Retorno de mercadoria remetida para industrialização por conta e ordem do adquirente da mercadoria, quando esta não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1926, '1926', 'Lançamento efetuado a título de reclassificação de mercadoria decorrente de formação de kit ou de sua desagregação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1931, '1931', 'Lançamento efetuado pelo tomador do serviço de transporte quando a responsabilidade de retenção do imposto for atribuída ao remetente ou alienante da mercadoria, pelo serviço de transporte realizado por transportador autônomo ou por transportador não inscrito na unidade da Federação onde iniciado o serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1932, '1932', 'Aquisição de serviço de transporte iniciado em unidade da Federação diversa daquela onde inscrito o prestador') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1933, '1933', 'Aquisição de serviço tributado pelo ISSQN') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1934, '1934', 'Entrada simbólica de mercadoria recebida para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (1949, '1949', 'Outra entrada de mercadoria ou prestação de serviço não especificada') MATCHING (CFOP);
END^

-- Entries from other states.
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2101, '2101', 'Compra para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2102, '2102', 'Compra para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2111, '2111', 'Compra para industrialização de mercadoria recebida anteriormente em consignação industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2113, '2113', 'Compra para comercialização, de mercadoria recebida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2116, '2116', 'Compra para industrialização ou produção rural originada de encomenda para recebimento futuro') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2117, '2117', 'Compra para comercialização originada de encomenda para recebimento futuro') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2118, '2118', 'Compra de mercadoria para comercialização pelo adquirente originário, entregue pelo vendedor remetente ao destinatário, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2120, '2120', 'Compra para industrialização, em venda à ordem, já recebida do vendedor remetente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2121, '2121', 'Compra para comercialização, em venda à ordem, já recebida do vendedor remetente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2122, '2122', 'Compra para industrialização em que a mercadoria foi remetida pelo fornecedor ao industrializador sem transitar pelo estabelecimento adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2124, '2124', 'Industrialização efetuada por outra empresa') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2125, '2125', 'Industrialização efetuada por outra empresa quando a mercadoria remetida para utilização no processo de industrialização não transitou pelo estabelecimento adquirente da mercadoria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2126, '2126', 'Compra para utilização na prestação de serviço sujeita ao ICMS') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2128, '2128', 'Compra para utilização na prestação de serviço sujeita ao ISSQN') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2151, '2151', 'Transferência para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2152, '2152', 'Transferência para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2153, '2153', 'Transferência de energia elétrica para distribuição') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2154, '2154', 'Transferência para utilização na prestação de serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2201, '2201', 'Devolução de venda de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2202, '2202', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2203, '2203', 'Devolução de venda de produção do estabelecimento, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2204, '2204', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2205, '2205', 'Anulação de valor relativo à prestação de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2206, '2206', 'Anulação de valor relativo à prestação de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2207, '2207', 'Anulação de valor relativo à venda de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2208, '2208', 'Devolução de produção do estabelecimento, remetida em transferência') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2209, '2209', 'Devolução de mercadoria adquirida ou recebida de terceiros, remetida em transferência') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2251, '2251', 'Compra de energia elétrica para distribuição ou comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2252, '2252', 'Compra de energia elétrica por estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2253, '2253', 'Compra de energia elétrica por estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2254, '2254', 'Compra de energia elétrica por estabelecimento prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2255, '2255', 'Compra de energia elétrica por estabelecimento prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2256, '2256', 'Compra de energia elétrica por estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2257, '2257', 'Compra de energia elétrica para consumo por demanda contratada') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2301, '2301', 'Aquisição de serviço de comunicação para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2302, '2302', 'Aquisição de serviço de comunicação por estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2303, '2303', 'Aquisição de serviço de comunicação por estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2304, '2304', 'Aquisição de serviço de comunicação por estabelecimento de prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2305, '2305', 'Aquisição de serviço de comunicação por estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2306, '2306', 'Aquisição de serviço de comunicação por estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2351, '2351', 'Aquisição de serviço de transporte para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2352, '2352', 'Aquisição de serviço de transporte por estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2353, '2353', 'Aquisição de serviço de transporte por estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2354, '2354', 'Aquisição de serviço de transporte por estabelecimento de prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2355, '2355', 'Aquisição de serviço de transporte por estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2356, '2356', 'Aquisição de serviço de transporte por estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2401, '2401', 'Compra para industrialização ou produção rural em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2403, '2403', 'Compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2406, '2406', 'Compra de bem para o ativo imobilizado cuja mercadoria está sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2407, '2407', 'Compra de mercadoria para uso ou consumo cuja mercadoria está sujeita ao regime de substituição tributária') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2408, '2408', 'Transferência para industrialização ou produção rural em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2409, '2409', 'Transferência para comercialização em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2410, '2410', 'Devolução de venda de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2411, '2411', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2414, '2414', 'Retorno de produção do estabelecimento, remetida para venda fora do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2415, '2415', 'Retorno de mercadoria adquirida ou recebida de terceiros, remetida para venda fora do estabelecimento em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2501, '2501', 'Entrada de mercadoria recebida com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2503, '2503', 'Entrada decorrente de devolução de produto remetido com fim específico de exportação, de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2504, '2504', 'Entrada decorrente de devolução de mercadoria remetida com fim específico de exportação, adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2505, '2505', 'Entrada decorrente de devolução de mercadorias remetidas para formação de lote de exportação, de produtos industrializados ou produzidos pelo próprio estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2506, '2506', 'Entrada decorrente de devolução de mercadorias, adquiridas ou recebidas de terceiros, remetidas para formação de lote de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2551, '2551', 'Compra de bem para o ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2552, '2552', 'Transferência de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2553, '2553', 'Devolução de venda de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2554, '2554', 'Retorno de bem do ativo imobilizado remetido para uso fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2555, '2555', 'Entrada de bem do ativo imobilizado de terceiro, remetido para uso no estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2556, '2556', 'Compra de material para uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2557, '2557', 'Transferência de material para uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2603, '2603', 'Ressarcimento de ICMS retido por substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2651, '2651', 'Compra de combustível ou lubrificante para industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2652, '2652', 'Compra de combustível ou lubrificante para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2653, '2653', 'Compra de combustível ou lubrificante por consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2658, '2658', 'Transferência de combustível e lubrificante para industrialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2659, '2659', 'Transferência de combustível e lubrificante para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2660, '2660', 'Devolução de venda de combustível ou lubrificante destinado à industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2661, '2661', 'Devolução de venda de combustível ou lubrificante destinado à comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2662, '2662', 'Devolução de venda de combustível ou lubrificante destinado a consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2663, '2663', 'Entrada de combustível ou lubrificante para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2664, '2664', 'Retorno de combustível ou lubrificante remetido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2901, '2901', 'Entrada para industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2902, '2902', 'Retorno de mercadoria remetida para industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2903, '2903', 'Entrada de mercadoria remetida para industrialização e não aplicada no referido processo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2904, '2904', 'Retorno de remessa para venda fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2905, '2905', 'Entrada de mercadoria recebida para depósito em depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2906, '2906', 'Retorno de mercadoria remetida para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2907, '2907', 'Retorno simbólico de mercadoria remetida para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2908, '2908', 'Entrada de bem por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2909, '2909', 'Retorno de bem remetido por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2910, '2910', 'Entrada de bonificação, doação ou brinde') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2911, '2911', 'Entrada de amostra grátis') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2912, '2912', 'Entrada de mercadoria ou bem recebido para demonstração ou mostruário') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2913, '2913', 'Retorno de mercadoria ou bem remetido para demonstração, mostruário ou treinamento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2914, '2914', 'Retorno de mercadoria ou bem remetido para exposição ou feira') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2915, '2915', 'Entrada de mercadoria ou bem recebido para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2916, '2916', 'Retorno de mercadoria ou bem remetido para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2917, '2917', 'Entrada de mercadoria recebida em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2918, '2918', 'Devolução de mercadoria remetida em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2919, '2919', 'Devolução simbólica de mercadoria vendida ou utilizada em processo industrial, remetida anteriormente em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2920, '2920', 'Entrada de vasilhame ou sacaria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2921, '2921', 'Retorno de vasilhame ou sacaria') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2922, '2922', 'Lançamento efetuado a título de simples faturamento decorrente de compra para recebimento futuro') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2923, '2923', 'Entrada de mercadoria recebida do vendedor remetente, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2924, '2924', 'Entrada para industrialização por conta e ordem do adquirente da mercadoria, quando esta não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2925, '2925', 'Retorno de mercadoria remetida para industrialização por conta e ordem do adquirente da mercadoria, quando esta não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2931, '2931', 'Lançamento efetuado pelo tomador do serviço de transporte quando a responsabilidade de retenção do imposto for atribuída ao remetente ou alienante da mercadoria, pelo serviço de transporte realizado por transportador autônomo ou por transportador não inscrito na unidade da Federação onde iniciado o serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2932, '2932', 'Aquisição de serviço de transporte iniciado em unidade da Federação diversa daquela onde inscrito o prestador') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2933, '2933', 'Aquisição de serviço tributado pelo ISSQN') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2934, '2934', 'Entrada simbólica de mercadoria recebida para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (2949, '2949', 'Outra entrada de mercadoria ou prestação de serviço não especificada') MATCHING (CFOP);
END^

-- Entries from abroad.
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3101, '3101', 'Compra para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3102, '3102', 'Compra para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3126, '3126', 'Compra para utilização na prestação de serviço sujeita ao ICMS') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3127, '3127', 'Compra para industrialização sob o regime de "drawback"') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3128, '3128', 'Compra para utilização na prestação de serviço sujeita ao ISSQN') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3201, '3201', 'Devolução de venda de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3202, '3202', 'Devolução de venda de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3205, '3205', 'Anulação de valor relativo à prestação de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3206, '3206', 'Anulação de valor relativo à prestação de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3207, '3207', 'Anulação de valor relativo à venda de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3211, '3211', 'Devolução de venda de produção do estabelecimento sob o regime de "drawback"') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3251, '3251', 'Compra de energia elétrica para distribuição ou comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3301, '3301', 'Aquisição de serviço de comunicação para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3351, '3351', 'Aquisição de serviço de transporte para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3352, '3352', 'Aquisição de serviço de transporte por estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3353, '3353', 'Aquisição de serviço de transporte por estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3354, '3354', 'Aquisição de serviço de transporte por estabelecimento de prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3355, '3355', 'Aquisição de serviço de transporte por estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3356, '3356', 'Aquisição de serviço de transporte por estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3503, '3503', 'Devolução de mercadoria exportada que tenha sido recebida com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3551, '3551', 'Compra de bem para o ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3553, '3553', 'Devolução de venda de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3556, '3556', 'Compra de material para uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3651, '3651', 'Compra de combustível ou lubrificante para industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3652, '3652', 'Compra de combustível ou lubrificante para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3653, '3653', 'Compra de combustível ou lubrificante por consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3930, '3930', 'Lançamento efetuado a título de entrada de bem sob amparo de regime especial aduaneiro de admissão temporária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (3949, '3949', 'Outra entrada de mercadoria ou prestação de serviço não especificado') MATCHING (CFOP);
END^

-- Exits within the state.
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5101, '5101', 'Venda de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5102, '5102', 'Venda de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5103, '5103', 'Venda de produção do estabelecimento, efetuada fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5104, '5104', 'Venda de mercadoria adquirida ou recebida de terceiros, efetuada fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5105, '5105', 'Venda de produção do estabelecimento que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5106, '5106', 'Venda de mercadoria adquirida ou recebida de terceiros, que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5109, '5109', 'Venda de produção do estabelecimento, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5110, '5110', 'Venda de mercadoria, adquirida ou recebida de terceiros, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5111, '5111', 'Venda de produção do estabelecimento remetida anteriormente em consignação industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5112, '5112', 'Venda de mercadoria adquirida ou recebida de terceiros remetida anteriormente em consignação industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5113, '5113', 'Venda de produção do estabelecimento remetida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5114, '5114', 'Venda de mercadoria adquirida ou recebida de terceiros remetida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5115, '5115', 'Venda de mercadoria adquirida ou recebida de terceiros, recebida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5116, '5116', 'Venda de produção do estabelecimento originada de encomenda para entrega futura') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5117, '5117', 'Venda de mercadoria adquirida ou recebida de terceiros, originada de encomenda para entrega futura') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5118, '5118', 'Venda de produção do estabelecimento entregue ao destinatário por conta e ordem do adquirente originário, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5119, '5119', 'Venda de mercadoria adquirida ou recebida de terceiros entregue ao destinatário por conta e ordem do adquirente originário, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5120, '5120', 'Venda de mercadoria adquirida ou recebida de terceiros entregue ao destinatário pelo vendedor remetente, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5122, '5122', 'Venda de produção do estabelecimento remetida para industrialização, por conta e ordem do adquirente, sem transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5123, '5123', 'Venda de mercadoria adquirida ou recebida de terceiros remetida para industrialização, por conta e ordem do adquirente, sem transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5124, '5124', 'Industrialização efetuada para outra empresa') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5125, '5125', 'Industrialização efetuada para outra empresa quando a mercadoria recebida para utilização no processo de industrialização não transitar pelo estabelecimento adquirente da mercadoria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5151, '5151', 'Transferência de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5152, '5152', 'Transferência de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5153, '5153', 'Transferência de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5155, '5155', 'Transferência de produção do estabelecimento, que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5156, '5156', 'Transferência de mercadoria adquirida ou recebida de terceiros, que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5201, '5201', 'Devolução de compra para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5202, '5202', 'Devolução de compra para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5205, '5205', 'Anulação de valor relativo a aquisição de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5206, '5206', 'Anulação de valor relativo a aquisição de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5207, '5207', 'Anulação de valor relativo à compra de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5208, '5208', 'Devolução de mercadoria recebida em transferência para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5209, '5209', 'Devolução de mercadoria recebida em transferência para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5210, '5210', 'Devolução de compra para utilização na prestação de serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5251, '5251', 'Venda de energia elétrica para distribuição ou comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5252, '5252', 'Venda de energia elétrica para estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5253, '5253', 'Venda de energia elétrica para estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5254, '5254', 'Venda de energia elétrica para estabelecimento prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5255, '5255', 'Venda de energia elétrica para estabelecimento prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5256, '5256', 'Venda de energia elétrica para estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5257, '5257', 'Venda de energia elétrica para consumo por demanda contratada') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5258, '5258', 'Venda de energia elétrica a não contribuinte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5301, '5301', 'Prestação de serviço de comunicação para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5302, '5302', 'Prestação de serviço de comunicação a estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5303, '5303', 'Prestação de serviço de comunicação a estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5304, '5304', 'Prestação de serviço de comunicação a estabelecimento de prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5305, '5305', 'Prestação de serviço de comunicação a estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5306, '5306', 'Prestação de serviço de comunicação a estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5307, '5307', 'Prestação de serviço de comunicação a não contribuinte') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5351, '5351', 'Prestação de serviço de transporte para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5352, '5352', 'Prestação de serviço de transporte a estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5353, '5353', 'Prestação de serviço de transporte a estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5354, '5354', 'Prestação de serviço de transporte a estabelecimento de prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5355, '5355', 'Prestação de serviço de transporte a estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5356, '5356', 'Prestação de serviço de transporte a estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5357, '5357', 'Prestação de serviço de transporte a não contribuinte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5359, '5359', 'Prestação de serviço de transporte a contribuinte ou a não contribuinte quando a mercadoria transportada está dispensada de emissão de nota fiscal') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5360, '5360', 'Prestação de serviço de transporte a contribuinte substituto em relação ao serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5401, '5401', 'Venda de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária, na condição de contribuinte substituto') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5402, '5402', 'Venda de produção do estabelecimento de produto sujeito ao regime de substituição tributária, em operação entre contribuintes substitutos do mesmo produto') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5403, '5403', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituto') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5405, '5405', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituído') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5408, '5408', 'Transferência de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5409, '5409', 'Transferência de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5410, '5410', 'Devolução de compra para industrialização ou produção rural em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5411, '5411', 'Devolução de compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5412, '5412', 'Devolução de bem do ativo imobilizado, em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5413, '5413', 'Devolução de mercadoria destinada ao uso ou consumo, em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5414, '5414', 'Remessa de produção do estabelecimento para venda fora do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5415, '5415', 'Remessa de mercadoria adquirida ou recebida de terceiros para venda fora do estabelecimento, em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5451, '5451', 'Remessa de animal e de insumo para estabelecimento produtor') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5501, '5501', 'Remessa de produção do estabelecimento, com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5502, '5502', 'Remessa de mercadoria adquirida ou recebida de terceiros, com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5503, '5503', 'Devolução de mercadoria recebida com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5504, '5504', 'Remessa de mercadorias para formação de lote de exportação, de produtos industrializados ou produzidos pelo próprio estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5505, '5505', 'Remessa de mercadorias, adquiridas ou recebidas de terceiros, para formação de lote de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5551, '5551', 'Venda de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5552, '5552', 'Transferência de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5553, '5553', 'Devolução de compra de bem para o ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5554, '5554', 'Remessa de bem do ativo imobilizado para uso fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5555, '5555', 'Devolução de bem do ativo imobilizado de terceiro, recebido para uso no estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5556, '5556', 'Devolução de compra de material de uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5557, '5557', 'Transferência de material de uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5601, '5601', 'Transferência de crédito de ICMS acumulado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5602, '5602', 'Transferência de saldo credor de ICMS para outro estabelecimento da mesma empresa, destinado à compensação de saldo devedor de ICMS') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5603, '5603', 'Ressarcimento de ICMS retido por substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5605, '5605', 'Transferência de saldo devedor de ICMS de outro estabelecimento da mesma empresa') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5606, '5606', 'Utilização de saldo credor de ICMS para extinção por compensação de débitos fiscais') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5651, '5651', 'Venda de combustível ou lubrificante de produção do estabelecimento destinado à industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5652, '5652', 'Venda de combustível ou lubrificante de produção do estabelecimento destinado à comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5653, '5653', 'Venda de combustível ou lubrificante de produção do estabelecimento destinado a consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5654, '5654', 'Venda de combustível ou lubrificante adquirido ou recebido de terceiros destinado à industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5655, '5655', 'Venda de combustível ou lubrificante adquirido ou recebido de terceiros destinado à comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5656, '5656', 'Venda de combustível ou lubrificante adquirido ou recebido de terceiros destinado a consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5657, '5657', 'Remessa de combustível ou lubrificante adquirido ou recebido de terceiros para venda fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5658, '5658', 'Transferência de combustível e lubrificante de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5659, '5659', 'Transferência de combustível e lubrificante adquirido ou recebido de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5660, '5660', 'Devolução de compra de combustível ou lubrificante adquirido para industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5661, '5661', 'Devolução de compra de combustível ou lubrificante adquirido para comercialização') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5662, '5662', 'Devolução de compra de combustível ou lubrificante adquirido por consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5663, '5663', 'Remessa para armazenagem de combustível ou lubrificante') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5664, '5664', 'Retorno de combustível ou lubrificante recebido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5665, '5665', 'Retorno simbólico de combustível ou lubrificante recebido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5666, '5666', 'Remessa, por conta e ordem de terceiros, de combustível ou lubrificante recebido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5667, '5667', 'Venda de combustível ou lubrificante a consumidor ou usuário final estabelecido em outra unidade da Federação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5901, '5901', 'Remessa para industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5902, '5902', 'Retorno de mercadoria utilizada na industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5903, '5903', 'Retorno de mercadoria recebida para industrialização e não aplicada no referido processo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5904, '5904', 'Remessa para venda fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5905, '5905', 'Remessa para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5906, '5906', 'Retorno de mercadoria depositada em depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5907, '5907', 'Retorno simbólico de mercadoria depositada em depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5908, '5908', 'Remessa de bem por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5909, '5909', 'Retorno de bem recebido por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5910, '5910', 'Remessa em bonificação, doação ou brinde') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5911, '5911', 'Remessa de amostra grátis') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5912, '5912', 'Remessa de mercadoria ou bem para demonstração, mostruário ou treinamento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5913, '5913', 'Retorno de mercadoria ou bem recebido para demonstração ou mostruário') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5914, '5914', 'Remessa de mercadoria ou bem para exposição ou feira') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5915, '5915', 'Remessa de mercadoria ou bem para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5916, '5916', 'Retorno de mercadoria ou bem recebido para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5917, '5917', 'Remessa de mercadoria em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5918, '5918', 'Devolução de mercadoria recebida em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5919, '5919', 'Devolução simbólica de mercadoria vendida ou utilizada em processo industrial, recebida anteriormente em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5920, '5920', 'Remessa de vasilhame ou sacaria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5921, '5921', 'Devolução de vasilhame ou sacaria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5922, '5922', 'Lançamento efetuado a título de simples faturamento decorrente de venda para entrega futura') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5923, '5923', 'Remessa de mercadoria por conta e ordem de terceiros, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5924, '5924', 'Remessa para industrialização por conta e ordem do adquirente da mercadoria, quando esta não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5925, '5925', 'Retorno de mercadoria recebida para industrialização por conta e ordem do adquirente da mercadoria, quando aquela não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5926, '5926', 'Lançamento efetuado a título de reclassificação de mercadoria decorrente de formação de kit ou de sua desagregação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5927, '5927', 'Lançamento efetuado a título de baixa de estoque decorrente de perda, roubo ou deterioração') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5928, '5928', 'Lançamento efetuado a título de baixa de estoque decorrente do encerramento da atividade da empresa') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5929, '5929', 'Lançamento efetuado em decorrência de emissão de documento fiscal relativo a operação ou prestação também registrada em equipamento Emissor de Cupom Fiscal - ECF') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5931, '5931', 'Lançamento efetuado em decorrência da responsabilidade de retenção do imposto por substituição tributária, atribuída ao remetente ou alienante da mercadoria, pelo serviço de transporte realizado por transportador autônomo ou por transportador não inscrito na unidade da Federação onde iniciado o serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5932, '5932', 'Prestação de serviço de transporte iniciada em unidade da Federação diversa daquela onde inscrito o prestador') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5933, '5933', 'Prestação de serviço tributado pelo ISSQN') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5934, '5934', 'Remessa simbólica de mercadoria depositada em armazém geral ou depósito fechado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (5949, '5949', 'Outra saída de mercadoria ou prestação de serviço não especificado') MATCHING (CFOP);
END^

-- Exits to other states.
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6101, '6101', 'Venda de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6102, '6102', 'Venda de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6103, '6103', 'Venda de produção do estabelecimento, efetuada fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6104, '6104', 'Venda de mercadoria adquirida ou recebida de terceiros, efetuada fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6105, '6105', 'Venda de produção do estabelecimento que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6106, '6106', 'Venda de mercadoria adquirida ou recebida de terceiros, que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6107, '6107', 'Venda de produção do estabelecimento, destinada a não contribuinte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6108, '6108', 'Venda de mercadoria adquirida ou recebida de terceiros, destinada a não contribuinte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6109, '6109', 'Venda de produção do estabelecimento, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6110, '6110', 'Venda de mercadoria, adquirida ou recebida de terceiros, destinada à Zona Franca de Manaus ou Áreas de Livre Comércio') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6111, '6111', 'Venda de produção do estabelecimento remetida anteriormente em consignação industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6112, '6112', 'Venda de mercadoria adquirida ou recebida de terceiros remetida anteriormente em consignação industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6113, '6113', 'Venda de produção do estabelecimento remetida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6114, '6114', 'Venda de mercadoria adquirida ou recebida de terceiros remetida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6115, '6115', 'Venda de mercadoria adquirida ou recebida de terceiros, recebida anteriormente em consignação mercantil') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6116, '6116', 'Venda de produção do estabelecimento originada de encomenda para entrega futura') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6117, '6117', 'Venda de mercadoria adquirida ou recebida de terceiros, originada de encomenda para entrega futura') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6118, '6118', 'Venda de produção do estabelecimento entregue ao destinatário por conta e ordem do adquirente originário, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6119, '6119', 'Venda de mercadoria adquirida ou recebida de terceiros entregue ao destinatário por conta e ordem do adquirente originário, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6120, '6120', 'Venda de mercadoria adquirida ou recebida de terceiros entregue ao destinatário pelo vendedor remetente, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6122, '6122', 'Venda de produção do estabelecimento remetida para industrialização, por conta e ordem do adquirente, sem transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6123, '6123', 'Venda de mercadoria adquirida ou recebida de terceiros remetida para industrialização, por conta e ordem do adquirente, sem transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6124, '6124', 'Industrialização efetuada para outra empresa') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6125, '6125', 'Industrialização efetuada para outra empresa quando a mercadoria recebida para utilização no processo de industrialização não transitar pelo estabelecimento adquirente da mercadoria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6151, '6151', 'Transferência de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6152, '6152', 'Transferência de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6153, '6153', 'Transferência de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6155, '6155', 'Transferência de produção do estabelecimento, que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6156, '6156', 'Transferência de mercadoria adquirida ou recebida de terceiros, que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6201, '6201', 'Devolução de compra para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6202, '6202', 'Devolução de compra para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6205, '6205', 'Anulação de valor relativo a aquisição de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6206, '6206', 'Anulação de valor relativo a aquisição de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6207, '6207', 'Anulação de valor relativo à compra de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6208, '6208', 'Devolução de mercadoria recebida em transferência para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6209, '6209', 'Devolução de mercadoria recebida em transferência para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6210, '6210', 'Devolução de compra para utilização na prestação de serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6251, '6251', 'Venda de energia elétrica para distribuição ou comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6252, '6252', 'Venda de energia elétrica para estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6253, '6253', 'Venda de energia elétrica para estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6254, '6254', 'Venda de energia elétrica para estabelecimento prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6255, '6255', 'Venda de energia elétrica para estabelecimento prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6256, '6256', 'Venda de energia elétrica para estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6257, '6257', 'Venda de energia elétrica para consumo por demanda contratada') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6258, '6258', 'Venda de energia elétrica a não contribuinte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6301, '6301', 'Prestação de serviço de comunicação para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6302, '6302', 'Prestação de serviço de comunicação a estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6303, '6303', 'Prestação de serviço de comunicação a estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6304, '6304', 'Prestação de serviço de comunicação a estabelecimento de prestador de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6305, '6305', 'Prestação de serviço de comunicação a estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6306, '6306', 'Prestação de serviço de comunicação a estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6307, '6307', 'Prestação de serviço de comunicação a não contribuinte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6351, '6351', 'Prestação de serviço de transporte para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6352, '6352', 'Prestação de serviço de transporte a estabelecimento industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6353, '6353', 'Prestação de serviço de transporte a estabelecimento comercial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6354, '6354', 'Prestação de serviço de transporte a estabelecimento de prestador de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6355, '6355', 'Prestação de serviço de transporte a estabelecimento de geradora ou de distribuidora de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6356, '6356', 'Prestação de serviço de transporte a estabelecimento de produtor rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6357, '6357', 'Prestação de serviço de transporte a não contribuinte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6359, '6359', 'Prestação de serviço de transporte a contribuinte ou a não contribuinte quando a mercadoria transportada está dispensada de emissão de nota fiscal') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6360, '6360', 'Prestação de serviço de transporte a contribuinte substituto em relação ao serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6401, '6401', 'Venda de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária, na condição de contribuinte substituto') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6402, '6402', 'Venda de produção do estabelecimento de produto sujeito ao regime de substituição tributária, em operação entre contribuintes substitutos do mesmo produto') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6403, '6403', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituto') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6404, '6404', 'Venda de mercadoria sujeita ao regime de substituição tributária, cujo imposto já tenha sido retido anteriormente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6405, '6405', 'Venda de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária, na condição de contribuinte substituído') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6408, '6408', 'Transferência de produção do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6409, '6409', 'Transferência de mercadoria adquirida ou recebida de terceiros em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6410, '6410', 'Devolução de compra para industrialização ou produção rural em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6411, '6411', 'Devolução de compra para comercialização em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6412, '6412', 'Devolução de bem do ativo imobilizado, em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6413, '6413', 'Devolução de mercadoria destinada ao uso ou consumo, em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6414, '6414', 'Remessa de produção do estabelecimento para venda fora do estabelecimento em operação com produto sujeito ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6415, '6415', 'Remessa de mercadoria adquirida ou recebida de terceiros para venda fora do estabelecimento, em operação com mercadoria sujeita ao regime de substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6501, '6501', 'Remessa de produção do estabelecimento, com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6502, '6502', 'Remessa de mercadoria adquirida ou recebida de terceiros, com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6503, '6503', 'Devolução de mercadoria recebida com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6504, '6504', 'Remessa de mercadorias para formação de lote de exportação, de produtos industrializados ou produzidos pelo próprio estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6505, '6505', 'Remessa de mercadorias, adquiridas ou recebidas de terceiros, para formação de lote de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6551, '6551', 'Venda de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6552, '6552', 'Transferência de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6553, '6553', 'Devolução de compra de bem para o ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6554, '6554', 'Remessa de bem do ativo imobilizado para uso fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6555, '6555', 'Devolução de bem do ativo imobilizado de terceiro, recebido para uso no estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6556, '6556', 'Devolução de compra de material de uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6557, '6557', 'Transferência de material de uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6603, '6603', 'Ressarcimento de ICMS retido por substituição tributária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6651, '6651', 'Venda de combustível ou lubrificante de produção do estabelecimento destinado à industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6652, '6652', 'Venda de combustível ou lubrificante de produção do estabelecimento destinado à comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6653, '6653', 'Venda de combustível ou lubrificante de produção do estabelecimento destinado a consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6654, '6654', 'Venda de combustível ou lubrificante adquirido ou recebido de terceiros destinado à industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6655, '6655', 'Venda de combustível ou lubrificante adquirido ou recebido de terceiros destinado à comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6656, '6656', 'Venda de combustível ou lubrificante adquirido ou recebido de terceiros destinado a consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6657, '6657', 'Remessa de combustível ou lubrificante adquirido ou recebido de terceiros para venda fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6658, '6658', 'Transferência de combustível e lubrificante de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6659, '6659', 'Transferência de combustível e lubrificante adquirido ou recebido de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6660, '6660', 'Devolução de compra de combustível ou lubrificante adquirido para industrialização subseqüente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6661, '6661', 'Devolução de compra de combustível ou lubrificante adquirido para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6662, '6662', 'Devolução de compra de combustível ou lubrificante adquirido por consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6663, '6663', 'Remessa para armazenagem de combustível ou lubrificante') MATCHING (CFOP);
END^
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6664, '6664', 'Retorno de combustível ou lubrificante recebido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6665, '6665', 'Retorno simbólico de combustível ou lubrificante recebido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6666, '6666', 'Remessa, por conta e ordem de terceiros, de combustível ou lubrificante recebido para armazenagem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6667, '6667', 'Venda de combustível ou lubrificante a consumidor ou usuário final estabelecido em outra unidade da Federação diferente da que ocorrer o consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6901, '6901', 'Remessa para industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6902, '6902', 'Retorno de mercadoria utilizada na industrialização por encomenda') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6903, '6903', 'Retorno de mercadoria recebida para industrialização e não aplicada no referido processo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6904, '6904', 'Remessa para venda fora do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6905, '6905', 'Remessa para depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6906, '6906', 'Retorno de mercadoria depositada em depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6907, '6907', 'Retorno simbólico de mercadoria depositada em depósito fechado ou armazém geral') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6908, '6908', 'Remessa de bem por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6909, '6909', 'Retorno de bem recebido por conta de contrato de comodato') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6910, '6910', 'Remessa em bonificação, doação ou brinde') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6911, '6911', 'Remessa de amostra grátis') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6912, '6912', 'Remessa de mercadoria ou bem para demonstração, mostruário ou treinamento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6913, '6913', 'Retorno de mercadoria ou bem recebido para demonstração ou mostruário') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6914, '6914', 'Remessa de mercadoria ou bem para exposição ou feira') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6915, '6915', 'Remessa de mercadoria ou bem para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6916, '6916', 'Retorno de mercadoria ou bem recebido para conserto ou reparo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6917, '6917', 'Remessa de mercadoria em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6918, '6918', 'Devolução de mercadoria recebida em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6919, '6919', 'Devolução simbólica de mercadoria vendida ou utilizada em processo industrial, recebida anteriormente em consignação mercantil ou industrial') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6920, '6920', 'Remessa de vasilhame ou sacaria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6921, '6921', 'Devolução de vasilhame ou sacaria') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6922, '6922', 'Lançamento efetuado a título de simples faturamento decorrente de venda para entrega futura') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6923, '6923', 'Remessa de mercadoria por conta e ordem de terceiros, em venda à ordem') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6924, '6924', 'Remessa para industrialização por conta e ordem do adquirente da mercadoria, quando esta não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6925, '6925', 'Retorno de mercadoria recebida para industrialização por conta e ordem do adquirente da mercadoria, quando aquela não transitar pelo estabelecimento do adquirente') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6929, '6929', 'Lançamento efetuado em decorrência de emissão de documento fiscal relativo a operação ou prestação também registrada em equipamento Emissor de Cupom Fiscal - ECF') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6931, '6931', 'Lançamento efetuado em decorrência da responsabilidade de retenção do imposto por substituição tributária, atribuída ao remetente ou alienante da mercadoria, pelo serviço de transporte realizado por transportador autônomo ou por transportador não inscrito na unidade da Federação onde iniciado o serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6932, '6932', 'Prestação de serviço de transporte iniciada em unidade da Federação diversa daquela onde inscrito o prestador') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6933, '6933', 'Prestação de serviço tributado pelo ISSQN') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6934, '6934', 'Remessa simbólica de mercadoria depositada em armazém geral ou depósito fechado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (6949, '6949', 'Outra saída de mercadoria ou prestação de serviço não especificado') MATCHING (CFOP);
END^

-- Exits abroad.
EXECUTE BLOCK AS
BEGIN
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7101, '7101', 'Venda de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7102, '7102', 'Venda de mercadoria adquirida ou recebida de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7105, '7105', 'Venda de produção do estabelecimento que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7106, '7106', 'Venda de mercadoria adquirida ou recebida de terceiros, que não deva por ele transitar') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7127, '7127', 'Venda de produção do estabelecimento sob o regime de "drawback"') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7201, '7201', 'Devolução de compra para industrialização ou produção rural') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7202, '7202', 'Devolução de compra para comercialização') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7205, '7205', 'Anulação de valor relativo a aquisição de serviço de comunicação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7206, '7206', 'Anulação de valor relativo a aquisição de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7207, '7207', 'Anulação de valor relativo à compra de energia elétrica') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7210, '7210', 'Devolução de compra para utilização na prestação de serviço') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7211, '7211', 'Devolução de compras para industrialização sob o regime de "drawback"') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7251, '7251', 'Venda de energia elétrica para o exterior') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7301, '7301', 'Prestação de serviço de comunicação para execução de serviço da mesma natureza') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7358, '7358', 'Prestação de serviço de transporte') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7501, '7501', 'Exportação de mercadorias recebidas com fim específico de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7504, '7504', 'Exportação de mercadoria que foi objeto de formação de lote de exportação') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7551, '7551', 'Venda de bem do ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7553, '7553', 'Devolução de compra de bem para o ativo imobilizado') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7556, '7556', 'Devolução de compra de material de uso ou consumo') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7651, '7651', 'Venda de combustível ou lubrificante de produção do estabelecimento') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7654, '7654', 'Venda de combustível ou lubrificante adquirido ou recebido de terceiros') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7667, '7667', 'Venda de combustível ou lubrificante a consumidor ou usuário final') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7930, '7930', 'Lançamento efetuado a título de devolução de bem cuja entrada tenha ocorrido sob amparo de regime especial aduaneiro de admissão temporária') MATCHING (CFOP);
  UPDATE OR INSERT INTO CFOP (ID, CFOP, NATUREZA_OPERACAO) VALUES (7949, '7949', 'Outra saída de mercadoria ou prestação de serviço não especificado') MATCHING (CFOP);
END^

SET TERM ; ^
